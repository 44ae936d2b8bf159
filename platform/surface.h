// A rectangle of 16-bit pixels in memory.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/types.h"

namespace platform {

enum class PixelFormat { RGB565, RGB555 };

// The right and bottom edges lie just outside.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const Rect&) const = default;
};

Rect intersection(Rect a, Rect b);

enum class Keying { OPAQUE, SKIP_ZERO };

// Every operation clips to the surfaces it touches.
class Surface {
public:
    Surface(int width, int height, PixelFormat format);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    PixelFormat format() const { return format_; }

    // Rows follow one another without padding.
    u16* row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    const u16* row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }

    void fill(Rect area, u16 pixel);
    // Stretches with nearest sampling when the two rectangles differ in size.
    void blit(Rect to, const Surface& source, Rect from, Keying keying = Keying::OPAQUE);

    // A lost surface has no content worth keeping; whoever owns it restores and refills it.
    bool lost() const { return lost_; }
    void lose();
    void restore() { lost_ = false; }

private:
    int width_, height_;
    PixelFormat format_;
    std::vector<u16> pixels_;
    bool lost_ = false;
};

}  // namespace platform
