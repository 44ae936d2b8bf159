// A square texture: a picture in its middle, and black around it.
#pragma once

#include <algorithm>

#include "platform/surface.h"

namespace platform {

// Of the black margin only a rim one texel wide is stored, which stands for all of it.
class Texture {
public:
    static Texture centred(int side, const Surface& source, Rect from);
    static Texture stretched(int side, const Surface& source, Rect from);

    int side() const { return side_; }
    Rect picture() const { return picture_; }

    // The picture with its rim, and where a column or row of the square lies in it.
    const Surface& stored() const { return stored_; }
    int stored_column(int x) const { return std::clamp(x - picture_.left + 1, 0, picture_.width() + 1); }
    int stored_row(int y) const { return std::clamp(y - picture_.top + 1, 0, picture_.height() + 1); }

private:
    Texture(int side, Rect picture, const Surface& source, Rect from);

    int side_;
    Rect picture_;
    Surface stored_;
};

}  // namespace platform
