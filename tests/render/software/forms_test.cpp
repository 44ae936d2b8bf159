// Holds the optimised software forms against their plain formulas, on varied input.
#include <gtest/gtest.h>

#include <random>

#include "core/data/random.h"
#include "render/frame.h"
#include "render/queue.h"
#include "render/software/painter.h"
#include "tests/render/software/plain_forms.h"
#include "tests/support/canvas.h"

namespace {

using platform::PixelFormat;

// Draws one random entry by the plain formulas and again through render_frame, and demands the
// same pixels and the same use of random numbers. The fixture is built for each pair of renderer
// and pixel format, and its entry makers choose ranges that reach the edges of the screen and the
// special cases of the formulas.
class SoftwareForms : public testing::TestWithParam<std::tuple<RendererKind, PixelFormat>> {
protected:
    static constexpr int SHEET = 2;

    SoftwareForms() {
        // Spreads the parameter tuple into the renderer and format arguments of open_canvas.
        std::apply(open_canvas, GetParam());
        paint_sheet(SHEET, speckle);
    }

    // Both ends are included: between(-30, 350) picks among 381 values.
    int between(int least, int most) { return least + static_cast<int>(dice() % (most - least + 1)); }
    u16 word(int least, int most) { return static_cast<u16>(between(least, most)); }
    // A quarter of the scales fall around 101 to 104, which several forms treat as 100. Zero must
    // stay out, because the forms divide by the scale.
    u16 scale() { return between(0, 3) == 0 ? word(99, 106) : word(2, 300); }

    DrawEntry sprite_entry() {
        return {.x = between(-30, 350),
                .y = between(-30, 270),
                .a = scale(),
                .b = scale(),
                .p1 = word(0, 100),
                .p2 = word(0, 100),
                .c1 = word(0, 100),
                .c0 = word(1, 255),
                .c2 = word(0, 255)};
    }

    // From a few pixels, where corners and edges coincide, to far larger than the screen.
    DrawEntry cornered_entry() {
        const int reach = std::array{2, 20, 150, 2000}[between(0, 3)];
        const int x = between(-5, 325), y = between(-5, 245);
        // Corners are stored with a bias, which the plain forms take off again as 32768.
        const auto near = [&](int centre) { return biased(centre + between(-reach, reach)); };
        return {.x = near(x),
                .y = near(y),
                .a = near(x),
                .b = near(y),
                .p1 = near(x),
                .p2 = near(y),
                .c1 = word(0, 255),
                .c0 = word(0, 255),
                .c2 = word(0, 255),
                .x3 = near(x),
                .y3 = near(y)};
    }

    // The sprites reach over the sheet's edges now and then.
    void expect_plain_result(DrawKind kind, DrawEntry entry) {
        // With the table empty, the sprite defined next lands in slot 1, where draw_plainly is
        // given it from.
        reset_sprite_table();
        define_sprite({1, SHEET, between(0, 320), between(0, 240), between(1, 90), between(1, 70)});
        entry.flags = DRAW_FLAG_USED | DRAW_FLAG_SOFTWARE, entry.sprite_id = 1, entry.kind = kind;
        draw_list[0] = entry;
        // Flips 0x20 and 0x40 on every call, so repeated calls for a kind cover flat quads drawn
        // in pairs and singly, and screen filter 4 with both grains.
        save_data.effect_flags ^= 0x60;

        // The background is the sheet's pattern with x and y exchanged, so that a pixel taken from
        // the wrong one of the two shows up.
        paint_surface(*render_surface, [](int x, int y) { return speckle(y, x); });
        const platform::Surface before = *render_surface;
        platform::Surface expected = before;
        const u32 seed = random_state;
        draw_plainly(expected, entry, sprite_table[1]);
        const u32 expected_state = random_state;

        const bool has_wide_vectors = use_wide_vectors;
        // Without wide vectors the narrow path simply runs twice. The machine's own setting comes
        // last, so use_wide_vectors is left as it was found.
        for (const bool wide : {false, has_wide_vectors}) {
            use_wide_vectors = wide;
            *render_surface = before;
            // Every pass starts from the seed that the plain drawing had, or the haze and the
            // noise filters could not match.
            seed_random(seed);
            // The entry is queued once for both passes, so this relies on it staying in draw_list
            // after a frame.
            render_frame();
            const u16 *first = expected.row(0), *last = expected.row(expected.height());
            // Comparing the position of the first difference makes a failure tell where it is: in
            // a picture 320 wide, 650 is column 10 of row 2.
            EXPECT_EQ(std::mismatch(first, last, render_surface->row(0)).first - first, last - first)
                << "kind " << kind << " at " << entry.x << ", " << entry.y << ", wide " << wide;
            // Equal pixels are not enough: one random draw too many would shift whatever draws
            // next.
            EXPECT_EQ(random_state, expected_state) << "kind " << kind;
        }
    }

    // The fixed seed gives each test the same entries on every run, so a failure can be repeated.
    std::mt19937 dice{7};
};

TEST_P(SoftwareForms, MixSpritesAndRectanglesByTheirFormulas) {
    for (const DrawKind kind :
         {DRAW_TRANSLUCENT, DRAW_TINTED, DRAW_ADDITIVE, DRAW_ADDITIVE_HALF, DRAW_ADDITIVE_FULL,
          DRAW_LIGHT_MASK, DRAW_HEAT_HAZE, DRAW_FILL_HALF, DRAW_FILL_TRANSLUCENT, DRAW_ROTATED,
          DRAW_ROTATED_TRANSLUCENT, DRAW_ROTATED_TINTED, DRAW_ROTATED_HALF, DRAW_ROTATED_ADDITIVE}) {
        for (int i = 0; i < 20; ++i) expect_plain_result(kind, sprite_entry());
    }
}

TEST_P(SoftwareForms, WalkPolygonsAndLinesStepByStep) {
    for (const DrawKind kind :
         {DRAW_TRIANGLE_FLAT, DRAW_TRIANGLE_ADDITIVE, DRAW_QUAD_FLAT, DRAW_QUAD_TRANSLUCENT,
          DRAW_QUAD_ADDITIVE, DRAW_QUAD_TEXTURED, DRAW_QUAD_TEXTURED_KEYED, DRAW_QUAD_TEXTURED_GREY,
          DRAW_LINE, DRAW_LINE_ADDITIVE}) {
        for (int i = 0; i < 30; ++i) expect_plain_result(kind, cornered_entry());
    }
}

TEST_P(SoftwareForms, FilterTheWholePictureWithTheSameRandomDraws) {
    // Filter 4 comes four times because the flag that sets its grain flips between calls, which
    // gives two runs with either grain.
    for (const u16 filter : {1, 2, 3, 4, 4, 4, 4, 5}) {
        // At 90 the noise of filter 5, at most 7 + 3, brings the kept share to exactly 100
        // percent. A higher c0 could make the share of white negative.
        expect_plain_result(DRAW_SCREEN_FILTER,
                            {.a = 100, .b = 100, .p1 = filter, .c0 = word(0, 90), .c2 = word(0, 96)});
    }
}

INSTANTIATE_TEST_SUITE_P(InEveryDisplay, SoftwareForms,
                         testing::Combine(testing::Values(RENDERER_SYSTEM, RENDERER_D3D),
                                          testing::Values(PixelFormat::RGB565, PixelFormat::RGB555)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param) == RENDERER_SYSTEM ? "Single"
                                                                                           : "Double") +
                                    (std::get<1>(test.param) == PixelFormat::RGB565 ? "565" : "555");
                         });

}  // namespace
