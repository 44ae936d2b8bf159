// Requests drawn through the 3D device, from the queue to the 640x480 picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/device3d.h"
#include "render/device/device.h"
#include "render/device/scene.h"
#include "render/frame.h"
#include "render/overlays.h"
#include "render/palette.h"
#include "render/pixel_layout.h"
#include "render/pixel_particles.h"
#include "render/queue.h"
#include "render/sheets.h"
#include "render/sprites.h"
#include "tests/support/canvas.h"

namespace {

using platform::Rect;

constexpr int SHEET = 2;
constexpr SpriteId TILE = SPRITE_SCENE_PICTURE;  // 20x16, white but for a red top left corner and a hole
constexpr SpriteId BACKDROP = TILE + 1;          // the whole sheet
constexpr u16 WHITE = 0xFFFF, RED = 0xF800;
// Grey rather than black, so that both darkening and adding light show up.
constexpr u16 GROUND = LAYOUT_565.join({8, 16, 8});
constexpr int COLOUR_RED = palette_colour(7, 0, 0);

// The display, the device's abilities and the save data are globals. Each test gets a fresh canvas
// from SetUp, and TearDown puts all three back for the next one.
class DeviceForms : public testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override {
        release_display();
        // Creates the abilities anew instead of resetting single fields, because a test may have
        // emptied the optional altogether.
        platform::device3d_abilities.emplace();
        save_data = {};
    }

    // Also called in the middle of a test: the abilities take effect when the canvas is opened, so
    // a test that changes them has to start again.
    static void start() {
        open_canvas(RENDERER_D3D_FULL);
        platform::Surface& sheet = *sheet_surfaces[SHEET];
        sheet.fill({0, 0, 20, 16}, WHITE);
        sheet.fill({0, 0, 2, 2}, RED);
        // Zero is the colour key: keyed kinds leave a hole here, opaque ones draw black.
        sheet.fill({14, 10, 16, 12}, 0);
        // Comes after the painting, so that the copy in memory holds the finished sheet.
        copy_surface_to_memory(SHEET);
        define_system_sprites();
        // The sprite is given by its centre and its size, so 10, 8 with 20x16 covers the sheet
        // from 0, 0 to 20, 16.
        define_sprite({TILE, SHEET, 10, 8, 20, 16});
        define_sprite({BACKDROP, SHEET, 160, 120, 320, 240});
    }

    // Draws what is queued on a plain ground, and empties the queues.
    static void show() {
        render_surface->fill(render_surface->bounds(), GROUND);
        render_frame();
        // The tests read the surface directly afterwards, so the scene has to be finished by then.
        EXPECT_FALSE(scene_open);
        clear_draw_lists();
    }

    static u16 at(int x, int y) { return render_surface->row(y)[x]; }

    static Rect drawn_area() {
        // Starts inside out, so a picture with nothing on it gives an empty rectangle. Right and
        // bottom are exclusive. A drawn pixel that happens to have the ground's colour is not
        // counted.
        Rect area = {640, 480, 0, 0};
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (at(x, y) == GROUND) continue;
                area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1),
                        std::max(area.bottom, y + 1)};
            }
        }
        return area;
    }

    // Corner 0 is the top right one, corner 1 the top left.
    static std::array<Vec2, 4> corners(Rect r) {
        // The order runs on to the bottom left and the bottom right, and view distances are listed
        // the same way. A rectangle with its sides exchanged gives a mirrored quad.
        return {{{r.right, r.top}, {r.left, r.top}, {r.left, r.bottom}, {r.right, r.bottom}}};
    }
};

TEST_F(DeviceForms, EachKindGivesItsColour) {
    struct Case {
        DrawKind kind;
        Channels expected;  // of white on the ground, to within a step
    };
    // Worked out per channel from the ground's 8, 16, 8. A transparency of 75 leaves a quarter of
    // the sprite: 8 + (31 - 8) / 4 is about 14, and adding a quarter of white gives 8 + 31 / 4,
    // about 16. A tint of 60 keeps 40 percent of white's green, 63 * 0.4, about 25, while red
    // stays full.
    constexpr Case CASES[] = {
        {DRAW_KEYED, {31, 63, 31}},
        {DRAW_TRANSLUCENT, {14, 28, 14}},
        {DRAW_HEAT_HAZE, {14, 28, 14}},
        {DRAW_ROTATED_TRANSLUCENT, {14, 28, 14}},
        {DRAW_ROTATED_HALF, {20, 40, 20}},
        {DRAW_TINTED, {31, 25, 12}},
        {DRAW_ROTATED_TINTED, {31, 25, 12}},
        {DRAW_ADDITIVE, {16, 32, 16}},
        {DRAW_ROTATED_ADDITIVE, {16, 32, 16}},
        {DRAW_ADDITIVE_HALF, {24, 48, 24}},
        {DRAW_ADDITIVE_FULL, {31, 63, 31}},
        {DRAW_FILL, {31, 0, 0}},
        {DRAW_FILL_HALF, {20, 8, 4}},
        {DRAW_FILL_TRANSLUCENT, {14, 12, 6}},
        {DRAW_FILL_RGB, {3, 7, 0}},
        {DRAW_PIXEL, {31, 0, 0}},
    };
    // In 565 steps the colour is about 23, 4, 19. The translucent quad adds it to half the ground,
    // 23 + 4, 4 + 8 and 19 + 4, to within a step. The additive one adds half of it to the whole
    // ground. The keyed textured one shows the texture's white and ignores the colour.
    constexpr Case QUAD_CASES[] = {
        {DRAW_QUAD_TRANSLUCENT, {28, 12, 24}},
        {DRAW_QUAD_ADDITIVE, {20, 18, 18}},
        {DRAW_QUAD_ALPHA, {4, 7, 4}},
        {DRAW_QUAD_FAINT, {9, 15, 9}},
        {DRAW_QUAD_TEXTURED, {27, 4, 22}},
        {DRAW_QUAD_TEXTURED_GREY, {4, 8, 4}},
        {DRAW_QUAD_TEXTURED_KEYED, {31, 63, 31}},
    };
    const auto expect_colour = [](const Case& c) {
        show();
        // The centre of the sprite at 100, 100 once doubled, and of the quads as well. It lies
        // clear of the red corner and of the hole.
        const Channels got = LAYOUT_565.split(at(200, 200));
        EXPECT_NEAR(got.red, c.expected.red, 1) << c.kind;
        EXPECT_NEAR(got.green, c.expected.green, 1) << c.kind;
        EXPECT_NEAR(got.blue, c.expected.blue, 1) << c.kind;
    };
    for (const Case& c : CASES) {
        draw_sprite({.sprite = TILE,
                     .kind = c.kind,
                     .at = {100, 100},
                     .transparency = 75,
                     .tint = 60,
                     .tint_colour = COLOUR_RED,
                     .colour = COLOUR_RED});
        expect_colour(c);
    }
    for (const Case& c : QUAD_CASES) {
        draw_quad(
            {.sprite = TILE, .kind = c.kind, .corners = corners({90, 90, 110, 110}), .rgb = {192, 16, 160}});
        expect_colour(c);
    }
}

TEST_F(DeviceForms, SpritesCoverTheirOwnSizeDoubled) {
    struct Case {
        DrawKind kind;
        Scale scale;
        int angle;
        Rect area;
        Vec2 red_corner;
    };
    // Doubled, the 20x16 sprite is 40x32 around 200, 200, hence 180 to 220 and 184 to 216. Scales
    // of 50 and 200 make that 20x64. A turn of 90 degrees is clockwise: it exchanges the sides and
    // takes the red corner from the top left to the top right.
    constexpr Case CASES[] = {
        {DRAW_KEYED, 100, 0, {180, 184, 220, 216}, {181, 185}},
        {DRAW_OPAQUE, {50, 200}, 0, {190, 168, 210, 232}, {190, 170}},
        {DRAW_ROTATED, 100, 0, {180, 184, 220, 216}, {181, 185}},
        {DRAW_ROTATED, 100, 90, {184, 180, 216, 220}, {214, 181}},
    };
    for (const Case& c : CASES) {
        draw_sprite({.sprite = TILE, .kind = c.kind, .at = {100, 100}, .scale = c.scale, .angle = c.angle});
        show();
        EXPECT_EQ(drawn_area(), c.area) << c.kind;
        EXPECT_EQ(at(c.red_corner.x, c.red_corner.y), RED) << c.kind;
    }
    // Squeezed to a hundredth of its height, the backdrop vanishes. Even its black would count as
    // drawn, so the empty area means that no pixel was touched.
    draw_sprite({.sprite = BACKDROP, .kind = DRAW_OPAQUE, .at = {100, 100}, .scale = {100, 1}});
    show();
    EXPECT_TRUE(drawn_area().empty());
}

TEST_F(DeviceForms, ABackdropShowsItsBlackButNotItsTexturesMargin) {
    // The sheet is 320 pixels wide, so it fits into a texture of 512 but not into one of 256. Both
    // have to give the same picture.
    for (const int largest_texture : {512, 256}) {
        platform::device3d_abilities->max_texture_size = largest_texture;
        start();
        EXPECT_EQ(max_texture_size, largest_texture);
        // Half size and then doubled, one sheet pixel is one screen pixel: 320x240 around 320,
        // 240.
        draw_sprite({.sprite = BACKDROP, .kind = DRAW_OPAQUE, .at = {160, 120}, .scale = 50});
        show();
        EXPECT_EQ(drawn_area(), (Rect{160, 120, 480, 360}));
        EXPECT_EQ(at(170, 125), WHITE);
        // This is sheet pixel 140, 180, which is black. An opaque sprite draws it instead of
        // leaving the ground.
        EXPECT_EQ(at(300, 300), 0);
    }
}

TEST_F(DeviceForms, ATexturedQuadMatchesTheSpriteWhicheverWayItFaces) {
    draw_sprite({.sprite = TILE, .at = {100, 100}});
    show();
    // A copy of the pixels, since the next frame is drawn onto the same surface.
    const platform::Surface sprite = *render_surface;
    draw_quad({.sprite = TILE, .kind = DRAW_QUAD_TEXTURED_KEYED, .corners = corners({90, 92, 110, 108})});
    show();
    EXPECT_TRUE(std::equal(sprite.row(0), sprite.row(479), render_surface->row(0)));

    // Both pairs of sides are exchanged, which is a half turn: the area stays the same and the red
    // corner lands at the bottom right.
    draw_quad({.sprite = TILE, .kind = DRAW_QUAD_TEXTURED_KEYED, .corners = corners({110, 108, 90, 92})});
    show();
    EXPECT_EQ(drawn_area(), (Rect{180, 184, 220, 216})) << "no seam along the mirrored edges";
    EXPECT_EQ(at(219, 215), RED);
}

TEST_F(DeviceForms, OnlyTheScreenQuadIgnoresViewDepths) {
    for (const auto& [kind, expected] :
         {std::pair{DRAW_QUAD_TEXTURED_KEYED, RED}, {DRAW_QUAD_TEXTURED_SCREEN, WHITE}}) {
        draw_quad_perspective({.sprite = TILE, .kind = kind, .corners = corners({0, 0, 200, 160})},
                              {400, 100, 100, 400});
        show();
        // A fifth of the way across the 400 pixels. Evenly stretched, that is texture column 4,
        // which is white. With the right side four times as far away as the left it is 20 * 0.0005
        // / 0.0085, about column 1, still in the red corner.
        EXPECT_EQ(at(80, 4), expected);
    }
}

TEST_F(DeviceForms, SolidFacesHideFartherOnesDrawnLater) {
    draw_quad({.depth = 9,
               .corners = corners({0, 0, 50, 50}),
               .rgb = {.green = 255},
               .distances = {500, 500, 500, 500}});
    // The depth only puts this quad later in the drawing order. Its distances run from 100 on the
    // left to 900 on the right and pass the green quad's 500 at nine tenths of the width, x = 90.
    // So it wins at 20 and is hidden at 98.
    draw_quad({.sprite = TILE,
               .kind = DRAW_QUAD_TEXTURED_KEYED,
               .depth = 1,
               .corners = corners({0, 0, 50, 50}),
               .distances = {900, 100, 100, 900}});
    show();
    EXPECT_EQ(at(20, 60), WHITE);
    EXPECT_EQ(at(98, 1), LAYOUT_565.join({0, 63, 0}));
}

TEST_F(DeviceForms, OverlaysCoverTheWholePictureEvenly) {
    // Counts exact matches over all the pixels, so one seam, gap or pixel blended twice is enough
    // to fail.
    const auto expect_even = [](Channels expected) {
        show();
        EXPECT_EQ(
            std::count(render_surface->row(0), render_surface->row(479) + 640, LAYOUT_565.join(expected)),
            640 * 480);
    };
    draw_overlay({.type = OVERLAY_FLASH});  // 50 / 255 of the way to white
    expect_even({12, 25, 12});

    brightness_map.fill(51);  // a fifth of the way, twice
    draw_overlay({.type = OVERLAY_CLOUD, .depth = 7, .offset = 2});
    // Doubled, 400 becomes 800, past both the right and the bottom edge, so the polygon covers the
    // picture.
    const u16 far = biased(400), near = biased(0);
    draw_polygon({.subkind = DRAW_QUAD_ALPHA,
                  .link_key = 8,
                  .x = {near, far, far, near},
                  .y = {near, near, far, far},
                  .red = 255});
    expect_even({17, 33, 17});

    // The argument is the brightness that remains: 100 leaves the ground as it was and 0 is black.
    fade_black(100);
    expect_even({8, 16, 8});
    fade_black(0);
    expect_even({0, 0, 0});
}

TEST_F(DeviceForms, LinesAndParticlesAreDoubled) {
    // The far end lies off the left edge. Cutting the line there must not disturb the shading, so
    // the start stays pure red. Positions are doubled but the line stays one pixel thick, with its
    // first pixel at 20 included.
    draw_line({.from = {10, 20}, .to = {-50, 20}, .from_colour = COLOUR_RED, .to_colour = COLOUR_WHITE});
    show();
    EXPECT_EQ(drawn_area(), (Rect{0, 40, 21, 41}));
    EXPECT_EQ(at(20, 40), RED);

    pixel_particles[5] = {.alive = true, .colour_to = 0x1234, .x = 30, .y = 7};
    draw_pixel_particles({.owner = PARTICLE_OWNER_BURST, .mode = PARTICLE_AT_XY});
    show();
    // The particles are global and would otherwise show up in later tests. The checks below read
    // only the finished picture.
    pixel_particles[5] = {};
    EXPECT_EQ(drawn_area(), (Rect{60, 14, 62, 16}));
    EXPECT_EQ(at(61, 15), 0x1234);
}

TEST_F(DeviceForms, SomeKindsAreLeftToSoftware) {
    // Asks the device about a single entry, without a queue and with no entry following. False
    // means that the software has to draw it.
    const auto taken = [](DrawKind kind, u16 flags = DRAW_FLAG_USED) {
        return draw_on_device({.flags = flags, .kind = kind}, 0, nullptr);
    };
    EXPECT_TRUE(taken(DRAW_TINTED));
    EXPECT_FALSE(taken(DRAW_LIGHT_MASK));
    EXPECT_FALSE(taken(DRAW_SCREEN_FILTER));
    EXPECT_FALSE(taken(DRAW_KEYED, DRAW_FLAG_USED | DRAW_FLAG_SOFTWARE));
    // With the other renderer and translucency off, the two answers from above change places.
    save_data.renderer = RENDERER_D3D;
    save_data.translucency_off = 1;
    EXPECT_FALSE(taken(DRAW_TINTED));
    EXPECT_TRUE(taken(DRAW_LIGHT_MASK));
}

// The scene stays open for the kinds that mostly follow on the device, asking neither whether they will
// nor whether the entry is in use.
TEST_F(DeviceForms, TheNextEntrysKindDecidesWhetherTheSceneStaysOpen) {
    struct Case {
        DrawKind next;
        u16 flags;
        bool stays_open;
    };
    const Case cases[] = {
        {DRAW_QUAD_FAINT, DRAW_FLAG_USED, true},
        {DRAW_KEYED, 0, true},
        {DRAW_TINTED, DRAW_FLAG_USED, true},  // drawn by software in this renderer, all the same
        {DRAW_KEYED, DRAW_FLAG_USED | DRAW_FLAG_SOFTWARE, false},
        {DRAW_ROTATED_ADDITIVE, DRAW_FLAG_USED, false},
        {DRAW_PIXEL_PARTICLES, DRAW_FLAG_USED, false},
        {DRAW_LIGHT_MASK, DRAW_FLAG_USED, false},
        {DRAW_POLYGON_BATCH, DRAW_FLAG_USED, false},
    };
    save_data.renderer = RENDERER_D3D;
    for (const Case& c : cases) {
        const DrawEntry next = {.flags = c.flags, .kind = c.next};
        // The pixel itself is drawn by the device in each case, so only the entry after it decides
        // about the scene.
        EXPECT_TRUE(
            draw_on_device({.flags = DRAW_FLAG_USED, .kind = DRAW_PIXEL, .a = 100, .b = 100}, 0, &next));
        EXPECT_EQ(scene_open, c.stays_open) << c.next;
        // Left open, the scene would make the next case look as if it had kept its own.
        close_scene();
    }
    // Without translucency the light mask goes to the device, so it now keeps the scene open as
    // well.
    save_data.translucency_off = 1;
    const DrawEntry mask = {.flags = DRAW_FLAG_USED, .kind = DRAW_LIGHT_MASK};
    draw_on_device({.flags = DRAW_FLAG_USED, .kind = DRAW_PIXEL, .a = 100, .b = 100}, 0, &mask);
    EXPECT_TRUE(scene_open);
    close_scene();
}

TEST_F(DeviceForms, ATextureKeepsItsPixelsUntilItsSheetIsRebuilt) {
    // Changes the surface only; the texture still holds the white from the set-up.
    sheet_surfaces[SHEET]->fill({0, 0, 20, 16}, RED);
    // The other sheet goes first, while the texture is still the old one. After SHEET itself is
    // rebuilt, the order could no longer tell the two apart.
    for (const auto& [sheet, expected] : {std::pair{SHEET + 1, WHITE}, {SHEET, RED}}) {
        rebuild_surface_textures(sheet);
        draw_sprite({.sprite = TILE, .at = {100, 100}});
        show();
        EXPECT_EQ(at(200, 200), expected);
    }
}

TEST_F(DeviceForms, ADeviceWithoutGouraudShadesFlat) {
    platform::device3d_abilities->gouraud = false;
    start();
    draw_quad({.kind = DRAW_TRIANGLE_FLAT, .corners = corners({0, 0, 50, 50}), .rgb = {255, 255, 255}});
    show();
    // Inside the triangle, which ends where x + y reaches 100, and close to its third corner, far
    // from the first.
    EXPECT_EQ(at(2, 90), WHITE);
}

TEST_F(DeviceForms, ARefusedDeviceFailsTheSetUp) {
    platform::device3d_abilities.reset();
    // The set-up had already opened a display, so this also shows that a failed attempt leaves no
    // old render surface behind.
    EXPECT_FALSE(init_display());
    EXPECT_EQ(render_surface, nullptr);
}

}  // namespace
