// Filling, copying and stretching surfaces.
#include "platform/surface.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using Pixels = std::vector<u16>;

// The height follows from the number of pixels, which must be a multiple of the width: 8 pixels at
// a width of 4 make 2 rows. The copy runs on from row to row, so it relies on rows that lie end to
// end.
Surface surface_of(int width, const Pixels& pixels) {
    Surface surface(width, static_cast<int>(pixels.size()) / width, PixelFormat::RGB565);
    std::ranges::copy(pixels, surface.row(0));
    return surface;
}

// The row past the last one serves as the end pointer and is not read.
Pixels pixels_of(const Surface& surface) { return {surface.row(0), surface.row(surface.height())}; }

TEST(Surface, BlitsClipToBothSurfacesWithoutShiftingThePicture) {
    struct Case {
        const char* name;
        Rect to, from;
        Keying keying;
        Pixels expected;
    };
    // The source is 1 0 over 3 4, the target two rows of four 9s. In "doubled" the target starts a
    // row above the surface, so the first visible row is the second copy of 1 0 and the next one
    // the first copy of 3 4. What falls outside the source leaves the 9s alone.
    const Case cases[] = {
        {"opaque", {1, 0, 3, 2}, {0, 0, 2, 2}, Keying::OPAQUE, {9, 1, 0, 9, 9, 3, 4, 9}},
        {"keyed", {1, 0, 3, 2}, {0, 0, 2, 2}, Keying::SKIP_ZERO, {9, 1, 9, 9, 9, 3, 4, 9}},
        {"off the target", {-1, -1, 1, 1}, {0, 0, 2, 2}, Keying::OPAQUE, {4, 9, 9, 9, 9, 9, 9, 9}},
        {"off the source", {0, 0, 4, 1}, {-1, 1, 3, 2}, Keying::OPAQUE, {9, 3, 4, 9, 9, 9, 9, 9}},
        {"doubled", {0, -1, 4, 3}, {0, 0, 2, 2}, Keying::SKIP_ZERO, {1, 1, 9, 9, 3, 3, 4, 4}},
        {"doubled off the source", {0, 0, 4, 1}, {-1, 1, 1, 2}, Keying::OPAQUE, {9, 9, 3, 3, 9, 9, 9, 9}},
        {"inside out", {3, 0, 1, 2}, {0, 0, 2, 2}, Keying::OPAQUE, Pixels(8, 9)},
    };
    const Surface source = surface_of(2, {1, 0, 3, 4});
    for (const Case& test : cases) {
        Surface target = surface_of(4, Pixels(8, 9));
        target.blit(test.to, source, test.from, test.keying);
        EXPECT_EQ(pixels_of(target), test.expected) << test.name;
    }
}

TEST(Surface, ABlitOntoItselfReadsThePixelsAsTheyWere) {
    // The two areas overlap by one row. Copying downwards in place would read the row just written
    // and give 1, 1, 1.
    Surface surface = surface_of(1, {1, 2, 3});
    surface.blit({0, 1, 1, 3}, surface, {0, 0, 1, 2});
    EXPECT_EQ(pixels_of(surface), (Pixels{1, 1, 2}));
}

}  // namespace
