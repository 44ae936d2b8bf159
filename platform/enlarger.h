// Fits a picture to a larger area on the CPU, and keeps it sharp.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/surface.h"

namespace platform {

// From RGB565 to 0x00RRGGBB, with white staying white.
constexpr u32 true_colour(u32 pixel) {
    const u32 red = pixel >> 11, green = pixel >> 5 & 0x3F, blue = pixel & 0x1F;
    return (red << 3 | red >> 2) << 16 | (green << 2 | green >> 4) << 8 | (blue << 3 | blue >> 2);
}

// The largest area of the picture's shape in the middle of the window.
Rect fitted_area(Rect picture, Rect window);

// Gives what repeating each pixel a whole number of times and then smoothing to size would give, in one pass
// and without the large picture in between.
class Enlarger {
public:
    Enlarger(Rect picture, Rect area);

    // The picture is RGB565. `window` is its top left pixel, and its rows lie `stride` pixels apart.
    void draw(const Surface& picture, u32* window, std::ptrdiff_t stride);

private:
    // A pixel of the area lies on pixel `first` of the picture, and by `share` / 256 on the next.
    struct Tap {
        int first;
        u32 share;
    };
    // A row of the picture, at the area's width.
    struct Line {
        int row;
        std::vector<u32> pixels;
    };

    static std::vector<Tap> taps(int from, int to);
    std::span<const u32> line(const Surface& picture, int row);

    Rect area_;
    std::vector<Tap> columns_, rows_;
    std::vector<u32> colours_;   // of one row, and a spare for the last tap to read
    std::array<Line, 2> lines_;  // the latest even row and the latest odd one
};

}  // namespace platform
