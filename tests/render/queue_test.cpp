// The draw queues, and the text and overlays that are queued in them.
#include "render/queue.h"

#include <gtest/gtest.h>

#include "render/overlays.h"
#include "render/text.h"
#include "tests/support/canvas.h"

namespace {

// Opens a fresh canvas for a test and puts the text style and the pen back to known values, since
// both live outside the fixture and would carry over from the test before. The tests queue through
// the drawing calls and then read draw_list and polygon_list directly.
class Queue : public testing::Test {
protected:
    Queue() {
        open_canvas();
        set_text_style({});
        move_pen({0, 0});
    }

    // The characters queued, without their shadows.
    static std::string take_text() {
        std::string text;
        for (const DrawEntry& entry : draw_list) {
            // A character's sprite is its code plus 224, so 'A' (65) is sprite 289. Shadows lie
            // 1000 higher and drop out here.
            if (entry.flags != 0 && entry.sprite_id < 1000) text += static_cast<char>(entry.sprite_id - 224);
        }
        // The list is emptied so that the next text starts again at draw_list[0], which the
        // centring test reads after a call to this.
        clear_draw_lists();
        return text;
    }
};

// Entries 0 to 9 are free and the rest are used, with 500 reusable. A sprite searches on from the
// cursor and does not wrap round to entry 0, while a quad does find entry 0.
TEST_F(Queue, PastTheEndASpriteTakesAReusableEntryAndAQuadLooksFromTheStart) {
    for (int i = 10; i < DRAW_LIST_SIZE; ++i) draw_list[i].flags = DRAW_FLAG_USED;
    draw_list[500].flags |= DRAW_FLAG_REUSABLE;
    draw_list_cursor = 10;
    draw_sprite({.sprite = 1});
    draw_sprite({.sprite = 2});
    EXPECT_EQ(draw_list[500].sprite_id, 1);
    // Taking the entry also removes its reusable flag, so the second sprite cannot overwrite the
    // first and is dropped.
    EXPECT_EQ(draw_list[500].flags, DRAW_FLAG_USED);
    EXPECT_EQ(draw_list[0].flags, 0);
    draw_quad({.sprite = 3});
    EXPECT_EQ(draw_list[0].sprite_id, 3);
}

TEST_F(Queue, TheSecondTickKeepsWhatTheFirstQueuedOnce) {
    draw_sprite({.flags = DRAW_FLAG_EVERY_TICK, .depth = 1});
    draw_sprite({.depth = 2});
    clear_tick_draw_entries();
    EXPECT_EQ(draw_list[0].depth, DEPTH_OF_FREE_ENTRY);
    draw_sprite({.depth = 3});
    draw_sprite({.depth = 4});
    // Depth 3 fills the freed entry 0, and depth 4 steps over the kept entry 1 into entry 2.
    EXPECT_EQ((std::array{draw_list[0].depth, draw_list[1].depth, draw_list[2].depth}),
              (std::array{3, 2, 4}));
}

TEST_F(Queue, UnscaledKeyedSpritesGoToSoftwareExceptInTheFull3dRenderer) {
    const auto in_software = [](RendererKind renderer, Scale scale) {
        save_data.renderer = renderer;
        draw_sprite({.scale = scale});
        // The cursor rests on the entry just filled, not on the next free one.
        return (draw_list[draw_list_cursor].flags & DRAW_FLAG_SOFTWARE) != 0;
    };
    EXPECT_TRUE(in_software(RENDERER_D3D, 100));
    EXPECT_FALSE(in_software(RENDERER_D3D, {100, 50}));
    EXPECT_FALSE(in_software(RENDERER_D3D_FULL, 100));
}

TEST_F(Queue, TheCloudIsTwoScrolledGridsOfTheDimmedMap) {
    brightness_map[3 * 80] = 200;  // an offset of 3 scrolls by 7: three and a half fine rows
    brightness_map[7 * 40] = 100;
    draw_overlay({.type = OVERLAY_CLOUD, .depth = 9, .dim = 25, .offset = 3});
    // The cursor stands on the last record, so the count is one more: 40 * 31 fine polygons, then
    // 20 * 31 coarse ones from index 1240.
    EXPECT_EQ(polygon_list_cursor + 1, (40 + 20) * 31);
    const PolygonRecord &fine = polygon_list[0], &coarse = polygon_list[40 * 31];
    // A dim of 25 keeps 75 percent: 200 becomes 150 here, and 100 becomes 75 in the coarse grid.
    EXPECT_EQ(fine.red, 150);
    EXPECT_EQ(unbiased(fine.y[0]), -4);
    EXPECT_EQ(coarse.red, 75);
    EXPECT_EQ(unbiased(coarse.x[2]), 16);
    EXPECT_EQ(coarse.link_key, draw_list[0].depth);
    EXPECT_EQ(coarse.subkind, draw_list[0].c0);
}

TEST_F(Queue, NumbersHaveLeadingZerosAndStopAtAllNines) {
    draw_number6_shadowed(42);
    EXPECT_EQ(take_text(), "000042");
    draw_number6_shadowed(1000000);
    EXPECT_EQ(take_text(), "999999");
    // Read as signed, this value would be -1 and slip under the ceiling of 999.
    draw_number3(0xFFFFFFFF);
    EXPECT_EQ(take_text(), "999");
}

TEST_F(Queue, TextAdvancesWithItsSizeAndCastsItsShadowBehind) {
    set_text_style({.depth = 5, .transparency = 30});
    draw_scale_x = 150;
    draw_text_shadowed("AB");
    const DrawEntry& shadow = draw_list[3];
    // Entry 3 is the shadow of 'B': 66 + 224 + 1000 = 1290. It lies one pixel right of the 13 that
    // 'A' advanced, and one deeper than the text's 5.
    EXPECT_EQ((std::array<int, 4>{shadow.sprite_id, shadow.x, shadow.depth, shadow.p1}),
              (std::array{1290, 14, 6, 65}));
    draw_number3(1);
    EXPECT_EQ(draw_x, 2 * 13 + 3 * 9);
}

TEST_F(Queue, CentredLinesEndAtTheReturnAndTypedOnesKeepTheirPlace) {
    draw_centred_line_wide(std::string(32, 'x') + "\r\nnext");
    EXPECT_EQ(draw_list[0].x, 5);
    EXPECT_EQ(take_text().size(), 32u);
    // The place comes from the whole line's length, so 'A' is at 148 before the rest is typed. A
    // count of 0 shows one letter, and 99 stops at the four there are.
    draw_centred_line_typed("ABCD", 0);
    EXPECT_EQ(draw_list[0].x, 148);
    EXPECT_EQ(take_text(), "A");
    draw_centred_line_typed("ABCD", 99);
    EXPECT_EQ(take_text(), "ABCD");
}

}  // namespace
