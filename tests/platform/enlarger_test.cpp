// Fitting the picture to a window.
#include "platform/enlarger.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace platform;

// Differs from every colour the tests draw, so a window pixel that still has it was never written.
constexpr u32 UNTOUCHED = 0x123456;
constexpr u16 WHITE = 0xFFFF;

// Draws the picture into a window of the given size, at the area fitted_area() picks for it, and
// returns the window with its bars still UNTOUCHED.
std::vector<u32> fitted(const Surface& picture, int width, int height) {
    std::vector<u32> window(width * height, UNTOUCHED);
    Enlarger(picture.bounds(), fitted_area(picture.bounds(), {0, 0, width, height}))
        .draw(picture, window.data(), width);
    return window;
}

TEST(Enlarger, AWholeMultipleRepeatsEachPixelBetweenTheBars) {
    Surface picture(2, 2, PixelFormat::RGB565);
    picture.fill({0, 0, 1, 1}, 0xF800);
    picture.fill({1, 0, 2, 1}, 0x07E0);
    picture.fill({0, 1, 1, 2}, 0x001F);
    constexpr u32 R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, U = UNTOUCHED;
    // A 6 x 4 window fits the 2 x 2 picture twice over, as 4 x 4 pixels with a bar one column wide
    // on each side. The picture's fourth pixel is black, hence the zeros.
    EXPECT_EQ(fitted(picture, 6, 4),
              (std::vector<u32>{U, R, R, G, G, U, U, R, R, G, G, U, U, B, B, 0, 0, U, U, B, B, 0, 0, U}));
}

TEST(Enlarger, AnyOtherSizeBlendsOnlyThePixelsOnASeam) {
    Surface picture(2, 2, PixelFormat::RGB565);
    picture.fill({1, 1, 2, 2}, WHITE);
    // Each picture pixel covers 3.5 window pixels, so row 3 and column 3 lie half on either side
    // of the seam.
    const std::vector<u32> window = fitted(picture, 7, 7);
    const auto row = [&](int y) { return std::vector(window.begin() + 7 * y, window.begin() + 7 * (y + 1)); };
    EXPECT_EQ(row(2), std::vector<u32>(7, 0));
    // Where both seams cross, a quarter of the pixel is white: 255 / 4 = 63, or 0x3F. Along one
    // seam it's half, 0x7F.
    EXPECT_EQ(row(3), (std::vector<u32>{0, 0, 0, 0x3F3F3F, 0x7F7F7F, 0x7F7F7F, 0x7F7F7F}));
    EXPECT_EQ(row(4), (std::vector<u32>{0, 0, 0, 0x7F7F7F, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
}

TEST(Enlarger, ThePictureFillsItsAreaToTheEdgesInAnyWindow) {
    Surface picture(640, 480, PixelFormat::RGB565);
    picture.fill(picture.bounds(), WHITE);
    const struct {
        int width, height, covered;
    } windows[] = {{1920, 1080, 1440 * 1080}, {1280, 1024, 1280 * 960}, {400, 400, 400 * 300}, {1, 1, 0}};
    for (const auto& [width, height, covered] : windows) {
        const std::vector<u32> window = fitted(picture, width, height);
        // Counting pure white also catches edges: a border pixel blended with something darker
        // would be missing from the count.
        EXPECT_EQ(std::ranges::count(window, 0xFFFFFFu), covered);
        EXPECT_EQ(std::ranges::count(window, UNTOUCHED), width * height - covered);
    }
}

}  // namespace
