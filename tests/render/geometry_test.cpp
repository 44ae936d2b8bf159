// Projection, the 3D submitters, models and curves.
#include "render/geometry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <optional>

#include "core/actors/actors.h"
#include "core/data/save_data.h"
#include "render/bezier.h"
#include "render/draw_list.h"
#include "render/models.h"

namespace {

constexpr u16 WHITE = 0xFFFF;

// View, lights, actor and queue are globals, so the constructor puts them all into a known state:
// no turn of the camera, one light and an empty queue.
class Geometry : public testing::Test {
protected:
    // The light shines along the line of sight.
    Geometry() {
        save_data = {};
        cur = {.z = PLAYER_PLANE};
        camera_x = camera_y = camera_z = camera_yaw = camera_pitch = camera_roll = 0;
        light2_on = false;
        update_view_and_lights();
        light_dir = {0, 0, -1};
        // Half intensity and no ambient light, so a white face turned straight to the light gets
        // 0.5 * 255 = 127.
        light_intensity = 0.5, ambient_light = 0, depth_cue = 100, far_limit = 9000;
        set_origin({0, 0, 128});
        clear_draw_lists();
    }

    // Takes the first entry as a copy and empties the queue, so each submission is looked at
    // alone. No value means that nothing was queued.
    static std::optional<DrawEntry> queued() {
        const DrawEntry first = draw_list[0];
        clear_draw_lists();
        return first.flags != 0 ? std::optional(first) : std::nullopt;
    }

    static std::array<int, 4> draw_state() { return {draw_x, draw_y, draw_depth, draw_scale_x}; }

    static constexpr std::array<Vec3, 3> FACING = {{{0, 0, 0}, {0, 100, 0}, {100, 0, 0}}};
    // The same triangle with its last two corners exchanged. The order of the corners decides
    // which side is seen.
    static constexpr std::array<Vec3, 3> AVERTED = {{{0, 0, 0}, {100, 0, 0}, {0, 100, 0}}};
    static constexpr std::array<Vec3, 4> SQUARE = {{{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}};
};

TEST_F(Geometry, ActorsShrinkAndFogWithDepth) {
    project_view_point({100, -50, 160});
    // At a distance of 160 a unit is a pixel: 160 + 100 and 120 - 50. At twice the distance the
    // offsets and the scale halve. The depth is the distance less 127.
    EXPECT_EQ(draw_state(), (std::array{260, 70, 33, 100}));
    project_view_point({100, -50, 320});
    EXPECT_EQ(draw_state(), (std::array{210, 95, 193, 50}));
    EXPECT_EQ(draw_fog, 50);
}

TEST_F(Geometry, TheWorldIsSeenMirroredAndOnlyWithinTheLimits) {
    cur.set_position({100, -10, 0});
    // Of these two neighbouring values 126 is still refused and 127 is the first to pass.
    EXPECT_FALSE(project_camera_relative(100, 126, 100));
    EXPECT_TRUE(project_camera_relative(100, 127, 100));
    // The scale is 160 * 100 / 127, about 126 percent. Mirrored, x = 100 goes left to 160 - 126
    // and y = -10 goes down to 120 + 12.
    EXPECT_EQ(draw_state(), (std::array{34, 132, 1, 126}));
    cur.z = -1;
    // A z below zero is refused even with 500 for the other two values.
    EXPECT_FALSE(project_camera_relative(100, 500, 500));
}

TEST_F(Geometry, PointsTurnAboutYThenXThenZ) {
    // x goes to z, z to y, and y to x again; 100 at a distance of 256 is 63 pixels.
    ASSERT_TRUE(project_point_3d({100, 0, 0}, {90, 90, 90}, 100));
    EXPECT_EQ(draw_state(), (std::array{160 - 63, 120, 257, 63}));
    // The camera's angles are in hundredths of a degree, the point's in whole degrees. They take
    // effect only through the update that follows.
    camera_yaw = 9000;
    update_view_and_lights();
    // Under the quarter turn the 128 along x becomes the distance and the 100 along z the sideways
    // offset, so the point ends where the first one did.
    set_origin({-128, 0, 100});
    ASSERT_TRUE(project_point_3d({}, {}, 100));
    EXPECT_EQ(draw_state(), (std::array{160 - 63, 120, 257, 63}));
}

TEST_F(Geometry, AWorldTriangleIsCulledAndLitByTheSideItShows) {
    // A face seen from behind is culled unless it is two-sided or has a fixed facing. It is then
    // drawn but stays dark, until POLY_FLIP_LIT turns the lighting round as well. The triangle
    // without any area has no direction to light, so it is queued black.
    const struct {
        std::array<Vec3, 3> points;
        u32 flags;
        int red;  // -1: culled
    } cases[] = {{FACING, 0, 127},
                 {FACING, POLY_FULL_BRIGHT, 255},
                 {FACING, POLY_REVERSED, -1},
                 {AVERTED, 0, -1},
                 {AVERTED, POLY_TWO_SIDED, 0},
                 {AVERTED, POLY_TWO_SIDED | POLY_FLIP_LIT, 127},
                 {AVERTED, POLY_FIXED_FACING, 0},
                 {{}, 0, 0}};
    for (const auto& [points, flags, red] : cases) {
        submit_world_triangle({.points = points, .colour = WHITE, .flags = flags});
        const auto entry = queued();
        EXPECT_EQ(entry ? entry->c0 : -1, red) << flags;
    }
}

TEST_F(Geometry, TheSecondLightTheDepthCueAndTheAmbientLightAllCount) {
    // The second direction has half the length, so it adds 0.5 to the first light's 1.
    light2_on = true, light2_dir = {0, 0, -0.5}, depth_cue = 50, ambient_light = 0.1;
    // The origin is 16000 away, past the far limit of 9000, so the first attempt is dropped and
    // only the flag lets the triangle through.
    set_origin({0, 0, 8064 - 128 + 8064});  // where the cue halves the light
    submit_world_triangle({.points = FACING, .colour = WHITE});
    EXPECT_FALSE(queued());
    submit_world_triangle({.points = FACING, .colour = WHITE, .flags = POLY_NO_FAR_REJECT});
    EXPECT_EQ(queued().value().c0, 121);  // (1.5 * 0.5 * 0.5 + 0.1) * 255
}

TEST_F(Geometry, AQuadsKindFollowsItsFlagsAndSprite) {
    const struct {
        u16 colour;
        int sprite;
        u32 flags;
        DrawKind in_world, at_actor;
        int green;
    } cases[] = {{WHITE, 0, POLY_BLEND | POLY_FAINT, DRAW_QUAD_FAINT, DRAW_QUAD_TRANSLUCENT, 127},
                 {WHITE, 0, POLY_BLEND | POLY_ADDITIVE, DRAW_QUAD_ADDITIVE, DRAW_QUAD_ADDITIVE, 127},
                 {WHITE, 200, 0, DRAW_QUAD_TEXTURED, DRAW_QUAD_TEXTURED, 127},
                 {0, 200, 0, DRAW_QUAD_TEXTURED_GREY, DRAW_QUAD_TEXTURED_GREY, 64},
                 {0, 200, POLY_UNLIT_TEXTURE | POLY_GREY_ALT, DRAW_QUAD_TEXTURED_GREY_ALT,
                  DRAW_QUAD_TEXTURED_GREY, 128}};
    for (const auto& [colour, sprite, flags, in_world, at_actor, green] : cases) {
        const Quad quad = {.points = SQUARE, .colour = colour, .sprite = sprite, .flags = flags};
        submit_world_quad(quad);
        submit_actor_quad(quad);
        // Looked at before queued() empties the list. The world quad is entry 0 and the actor's is
        // entry 1.
        EXPECT_EQ(draw_list[1].kind, at_actor);
        const DrawEntry entry = queued().value();
        EXPECT_EQ(entry.kind, in_world);
        // White under half the light is 127. The grey kinds start from 128, which gives 64 when
        // lit and 128 when not.
        EXPECT_EQ(entry.c1, green);
        // Submitting a quad also leaves its sprite in this global, or 8 if it has none.
        EXPECT_EQ(damage_tint, sprite != 0 ? sprite : 8);
    }
    set_origin({0, 0, 6751 - 129});
    // At this distance the flag drops the texture, so a quad with a sprite is queued as a flat
    // one.
    submit_world_quad({.points = SQUARE, .sprite = 200, .flags = POLY_FAR_UNTEXTURED});
    EXPECT_EQ(queued().value().kind, DRAW_QUAD_FLAT);
}

TEST_F(Geometry, EffectTrianglesEndAtTheirOwnFarLimitAndMayGlow) {
    cur.z = 9127;
    submit_actor_triangle_pts({.points = FACING, .colour = WHITE, .flags = POLY_GLOW});
    const DrawEntry entry = queued().value();
    EXPECT_EQ(entry.kind, DRAW_TRIANGLE_ADDITIVE);
    EXPECT_EQ(entry.c0, 165);  // 0.65 * 255
    // Still within the limit, but the exchanged corners turn the triangle away and it is culled.
    submit_actor_triangle_pts({.points = FACING, .swap = true});
    // One unit farther is past the limit, even for a triangle that faces the viewer. The check
    // below covers both attempts.
    ++cur.z;
    submit_actor_triangle_pts({.points = FACING});
    EXPECT_FALSE(queued());
}

TEST_F(Geometry, ALineRunsBackToItsStartUnlessAnEndLiesAtTheEye) {
    queue_line_3d({.to = {100, 0, 0}, .from_colour = 1, .to_colour = 2});
    const DrawEntry line = queued().value();
    // The far end is stored first, with its own colour: 100 at a distance of 128 is 126 pixels, so
    // 160 + 126. The start follows in the middle of the screen.
    EXPECT_EQ((std::array<int, 4>{unbiased(line.a), line.c0, unbiased(line.p1), line.c1}),
              (std::array{286, 2, 160, 1}));
    // From the origin at 128 this end comes out at distance 0, where there is nothing to divide
    // by.
    queue_line_3d({.to = {100, 0, -128}});
    EXPECT_FALSE(queued());
}

TEST_F(Geometry, ExtremePositionsStayOnTheirOwnSideOfTheScreen) {
    constexpr s32 MOST = std::numeric_limits<s32>::max();
    // Multiplying such values in 32 bits would wrap and could throw the point to the opposite
    // side. Only the side is checked, not the exact position.
    project_view_point({MOST, -MOST, 0});
    EXPECT_GT(draw_x, 320);
    EXPECT_LT(draw_y, 0);
    // A full turn changes nothing in the shape but takes the extreme points through the rotation
    // as well.
    submit_actor_triangle({.points = {{{0, 0, 0}, {MOST, 0, 0}, {0, -MOST, 0}}}, .rotation = {0, 0, 360}});
    const DrawEntry entry = queued().value();
    EXPECT_GT(unbiased(entry.a), 320);
    EXPECT_LT(unbiased(entry.p2), 0);
}

TEST_F(Geometry, AModelIsCheckedScaledAndRecoloured) {
    // A header of 32 words and two faces of 16 words each. Word 2 holds the number of faces.
    std::array<s32, 32 + 2 * 16> words{};
    words[2] = 2;
    words[32] = 5;  // a face that is skipped
    // The low half is the kind of face, the high half the texture, 0x0800, which the caller
    // replaces with a sprite of its own.
    words[48] = 3 | 0x0800 << 16;
    words[48 + 5] = words[48 + 7] = 65536;
    const Bytes resource(reinterpret_cast<const u8*>(words.data()), sizeof words);
    // One byte short cuts into the last face, and 100 bytes do not even hold the 128 of the
    // header. Both are refused.
    EXPECT_FALSE(parse_model(resource.first(sizeof words - 1)));
    EXPECT_FALSE(parse_model(resource.first(100)));

    // Half as long as the usual direction, so the model gets 0.5 * 0.5 * 128 = 32. The second
    // light is on but must not add to that.
    model_light_dir = {0, 0, -0.5};
    light2_on = true, light2_dir = light_dir;
    draw_model_actor_relative(parse_model(resource).value(), {.scale = 100, .sprite_for_0800 = 217});
    const DrawEntry face = queued().value();
    EXPECT_EQ(face.kind, DRAW_QUAD_TEXTURED_GREY);
    EXPECT_EQ((std::array<int, 5>{face.sprite_id, face.c1, face.x - WORD_BIAS, unbiased(face.p1),
                                  unbiased(face.x3)}),
              (std::array{217, 32, 110, 210, 210}));
    // The model's own lighting is only borrowed: afterwards both lights are as they were.
    EXPECT_TRUE(light2_on);
    EXPECT_EQ(light_dir.z, -1);
}

TEST(Bezier, WeighsItsControlPointsBinomially) {
    constexpr std::array<Vec2, 4> points = {{{8, 0}, {0, 8}, {0, 8}, {-16, 0}}};
    // With a step count of zero the curve stays at its first point. Results are scaled by 100000.
    EXPECT_EQ(bezier_point(points, 5, 0), (Vec2{800000, 0}));
    // Halfway the weights are 1, 3, 3 and 1 eighths: x = (8 - 16) / 8 = -1 and y = (24 + 24) / 8 =
    // 6.
    EXPECT_EQ(bezier_point(points, 1, 2), (Vec2{-100000, 600000}));
}

}  // namespace
