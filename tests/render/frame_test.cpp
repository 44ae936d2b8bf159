// The order of a frame, and pixels worked out by hand.
#include "render/frame.h"

#include <gtest/gtest.h>

#include "render/draw_order.h"
#include "render/overlays.h"
#include "render/palette.h"
#include "render/pixel_particles.h"
#include "render/queue.h"
#include "tests/support/canvas.h"

namespace {

// Half of each channel rounded down: 15, 31, 15.
constexpr u16 WHITE = 0xFFFF, HALF_WHITE = 0x7BEF;
constexpr int SPRITE = SPRITE_SCENE_PICTURE, SHEET = 2;

// Runs the software renderer on the small picture unless a test opens another one. Sprites without
// a position of their own are drawn at draw_x, draw_y.
class Frame : public testing::Test {
protected:
    Frame() { open(RENDERER_SYSTEM); }

    // The sprite is white, 5 by 4.
    static void open(RendererKind renderer) {
        open_canvas(renderer);
        paint_sheet(SHEET, [](int, int) { return WHITE; });
        // Centred on sheet pixel 10, 10. The odd width matters, because halving it loses a pixel.
        define_sprite({SPRITE, SHEET, 10, 10, 5, 4});
        define_sprite({SPRITE_PLAIN, SHEET_RENDER_SURFACE, 1, 1, 2, 2});
        draw_x = 100, draw_y = 50;
    }

    static u16 pixel(int x, int y) { return render_surface->row(y)[x]; }

    // Draws what is queued on black, and empties the queue.
    static std::vector<Vec2> lit_pixels() {
        render_surface->fill(render_surface->bounds(), 0);
        render_frame();
        clear_draw_lists();
        // Collected row by row, so the first entry is the top left lit pixel and the last one the
        // bottom right.
        std::vector<Vec2> lit;
        for (int y = 0; y < render_surface->height(); ++y) {
            for (int x = 0; x < render_surface->width(); ++x) {
                if (pixel(x, y) != 0) lit.push_back({x, y});
            }
        }
        return lit;
    }

    // Gives the queue positions in the order in which they would be drawn. The sort also returns
    // unused slots, which are dropped by their zero flags.
    static std::vector<int> order_of(const std::vector<int>& depths) {
        clear_draw_lists();
        for (const int depth : depths) draw_sprite({.depth = depth});
        std::vector<int> order;
        for (const int index : sort_draw_list()) {
            if (draw_list[index].flags != 0) order.push_back(index);
        }
        return order;
    }
};

TEST_F(Frame, DrawsTheFarthestFirstAndEachSortOrdersEqualDepthsItsOwnWay) {
    EXPECT_EQ(order_of({100, 300, 200}), (std::vector{1, 2, 0}));
    EXPECT_EQ(order_of({5, 5}), (std::vector{0, 1}));
    EXPECT_EQ(order_of({5, 5, 5}), (std::vector{0, 1, 2}));

    // Fills the whole list with scattered depths, many of them negative, so that no unused slot is
    // left. Comparing with greater through the depths allows equal neighbours but no step back up.
    std::vector<int> depths;
    for (int i = 0; i < DRAW_LIST_SIZE; ++i) depths.push_back(speckle(i, 3) - 30000);
    const std::vector<int> order = order_of(depths);
    EXPECT_EQ(order.size(), depths.size());
    EXPECT_TRUE(std::ranges::is_sorted(order, std::greater(), [&](int index) { return depths[index]; }));

    // With this sheet gone another sort is used. It agrees on different depths but turns equal
    // ones round, last queued first.
    sheet_surfaces[5].reset();
    EXPECT_EQ(order_of({100, 300, 200}), (std::vector{1, 2, 0}));
    EXPECT_EQ(order_of({5, 5, 5}), (std::vector{2, 1, 0}));
}

TEST_F(Frame, DrawsOnlyTheFirstSlotOfAnIdUnlessAskedForAll) {
    // A second slot under the same id, larger and with its own place on the sheet.
    define_sprite({SPRITE, SHEET, 50, 50, 10, 10});
    draw_sprite({.sprite = SPRITE});
    EXPECT_EQ(lit_pixels().size(), 16u);  // an odd width loses a column
    draw_sprite({.flags = DRAW_FLAG_ALL_SLOTS, .sprite = SPRITE});
    // The 10x10 slot has the same centre and covers the 4x4 one, so the union is 100 pixels.
    EXPECT_EQ(lit_pixels().size(), 100u);
    draw_sprite({.sprite = SPRITE + 1});
    // One percent of 4 rows rounds down to none, so the fill has no height. The id before it has
    // no slot, and the flash leaves this renderer's picture black.
    draw_sprite({.sprite = SPRITE, .kind = DRAW_FILL, .scale = {1000, 1}, .colour = COLOUR_WHITE});
    draw_overlay({OVERLAY_FLASH});
    EXPECT_TRUE(lit_pixels().empty());
}

TEST_F(Frame, BlitsAndFillsAreDoubledOnTheLargePicture) {
    open(RENDERER_D3D);
    // The first and the last lit pixel give the area. Half of 5 is 2, doubled 4, so a blit covers
    // 196 to 203 around 200. DRAW_FILL_RGB takes half of 10 instead and covers 195 to 204. The
    // rotated sprite is not doubled and stays around 100, 50.
    const struct {
        DrawKind kind;
        Vec2 first, last;
    } cases[] = {{DRAW_KEYED, {196, 96}, {203, 103}},
                 {DRAW_OPAQUE, {196, 96}, {203, 103}},
                 {DRAW_FILL, {196, 96}, {203, 103}},
                 {DRAW_FILL_RGB, {195, 96}, {204, 103}},  // doubled before it is halved
                 {DRAW_PIXEL, {200, 100}, {201, 101}},
                 {DRAW_ROTATED, {98, 48}, {101, 51}}};
    for (const auto& [kind, first, last] : cases) {
        // The flag keeps the device out of it, so that the software's own doubling is what gets
        // measured.
        draw_sprite({.flags = DRAW_FLAG_SOFTWARE,
                     .sprite = SPRITE,
                     .kind = kind,
                     .colour = kind == DRAW_ROTATED ? 0 : 255});
        const std::vector<Vec2> lit = lit_pixels();
        ASSERT_FALSE(lit.empty()) << kind;
        EXPECT_EQ(lit.front(), first) << kind;
        EXPECT_EQ(lit.back(), last) << kind;
    }
}

TEST_F(Frame, WithTranslucencyOffBlendsArePlainSpritesButFullAdditionStillAdds) {
    // A dim blue that differs from the ground's bit: replacing gives 0x0001, adding gives 0x0011,
    // and a real blend would give neither.
    paint_sheet(SHEET, [](int, int) { return 0x0001; });
    save_data.translucency_off = 1;
    for (const DrawKind kind :
         {DRAW_TRANSLUCENT, DRAW_TINTED, DRAW_ADDITIVE, DRAW_ADDITIVE_HALF, DRAW_LIGHT_MASK,
          DRAW_PALETTE_BLEND, DRAW_HEAT_HAZE, DRAW_ROTATED_TRANSLUCENT, DRAW_ADDITIVE_FULL}) {
        render_surface->fill(render_surface->bounds(), 0x0010);
        clear_draw_lists();
        draw_sprite({.sprite = SPRITE, .kind = kind, .transparency = 50, .tint = 50});
        render_frame();
        EXPECT_EQ(pixel(100, 50), kind == DRAW_ADDITIVE_FULL ? 0x0011 : 0x0001) << kind;
    }
}

TEST_F(Frame, AQuarterTurnPutsTheSpritesTopOnTheRight) {
    // One white pixel directly above the sprite's centre. After a clockwise quarter turn it lies
    // directly to the right of it.
    paint_sheet(SHEET, [](int x, int y) { return x == 10 && y == 9 ? WHITE : 0; });
    draw_sprite({.sprite = SPRITE, .kind = DRAW_ROTATED, .angle = 90});
    EXPECT_EQ(lit_pixels(), (std::vector<Vec2>{{101, 50}}));
}

TEST_F(Frame, ALineStepsLateAndShadesToItsSecondColour) {
    draw_line({.from = {10, 10}, .to = {13, 11}, .from_colour = COLOUR_WHITE, .to_colour = COLOUR_BLUE});
    // Both ends are included. The single step down comes as late as it can, on the last of the
    // four pixels.
    EXPECT_EQ(lit_pixels(), (std::vector<Vec2>{{10, 10}, {11, 10}, {12, 10}, {13, 11}}));
    EXPECT_EQ(pixel(10, 10), WHITE);
    EXPECT_EQ(pixel(13, 11), 0x001F);
}

TEST_F(Frame, AFadeComesAfterEverythingElse) {
    // Queued first, and the sprite is given a depth nearer than the usual ones. The white still
    // comes out halved, so the fade is applied after the sprites whatever the order of the calls.
    fade_black(50);
    draw_sprite({.sprite = SPRITE, .depth = -5000});
    render_frame();
    EXPECT_EQ(pixel(100, 50), HALF_WHITE);
}

TEST_F(Frame, ThePaletteBlendMixesBytes) {
    draw_sprite({.sprite = SPRITE, .kind = DRAW_PALETTE_BLEND, .transparency = 50});
    // The 4x4 sprite counts as 16 bytes, and two bytes fill one 16-bit pixel.
    EXPECT_EQ(lit_pixels().size(), 8u);
    // The factor puts the same palette byte into both halves of the pixel.
    EXPECT_EQ(pixel(98, 48), palette_colour(3, 3, 1) * 0x0101);
}

TEST_F(Frame, TheTrailBlurShowsThePreviousPictureBlurred) {
    draw_sprite({.kind = DRAW_TRAIL_BLUR});
    // Written straight to the surface, past the queue, so that it belongs to the picture the blur
    // picks up.
    render_surface->row(20)[20] = WHITE;
    render_frame();
    // The first frame shows the empty picture from before and keeps this one for later. The queue
    // is not cleared, so the second frame blurs again.
    EXPECT_EQ(pixel(20, 20), 0);
    render_frame();
    EXPECT_EQ(pixel(20, 20), HALF_WHITE);
    // A diagonal neighbour gets a sixteenth: 31 / 16 and 63 / 16 round down to 1 and 3. The pixel
    // itself keeps half.
    EXPECT_EQ(pixel(21, 21), 1 << 11 | 3 << 5 | 1);
}

TEST_F(Frame, ParticlesTravelFromTheirStartToTheirPlaceByTheOwner) {
    pixel_particles = {};
    pixel_particles[0] = {.alive = true,
                          .owner = 7,
                          .colour_from = WHITE,
                          .colour_to = 0x0001,
                          .start_x = 15,
                          .start_y = 17,
                          .x = 5,
                          .y = -3};
    // Belongs to another owner, so it must not appear in any of the results.
    pixel_particles[1] = {.alive = true, .owner = 8, .colour_from = WHITE, .colour_to = WHITE};
    const auto shown = [](ParticleMode mode, int step, int steps = 30) {
        draw_pixel_particles({.owner = 7, .mode = mode, .at = {100, 80}, .step = step, .steps = steps});
        return lit_pixels();
    };
    // At the last step the particle is at its place by the owner, with x mirrored: 100 - 5 and 80
    // - 3.
    EXPECT_EQ(shown(PARTICLE_LERP_ROTATED, 30), (std::vector<Vec2>{{95, 77}}));
    // Halfway from 15, 17 to 95, 77, and halfway between the two colours.
    EXPECT_EQ(shown(PARTICLE_LERP_ROTATED, 15), (std::vector<Vec2>{{55, 47}}));
    EXPECT_EQ(pixel(55, 47), HALF_WHITE);
    // This mode leaves the owner's position out: halfway from 15, 17 to 5, -3.
    EXPECT_EQ(shown(PARTICLE_LERP, 5, 10), (std::vector<Vec2>{{10, 7}}));
    EXPECT_EQ(shown(PARTICLE_AT_START, 0), (std::vector<Vec2>{{15, 17}}));
    // The place itself is at y = -3, above the picture.
    EXPECT_TRUE(shown(PARTICLE_AT_XY, 0).empty());
    // Zero steps draw nothing, instead of dividing by zero.
    EXPECT_TRUE(shown(PARTICLE_LERP_ROTATED, 0, 0).empty());
}

}  // namespace
