// Captions and scenery.
#include "stage/scenery/scenery.h"

#include "core/actors/collision.h"
#include "core/data/graphics_level.h"
#include "core/data/stage_state.h"
#include "render/camera.h"
#include "render/sprite_ids.h"
#include "stage/caption.h"
#include "tests/support/arena.h"

namespace {

// Puts captions and scenery on an otherwise quiet field and counts what they draw, since most
// scenery can be judged only by its sprites. The usual pattern is to spawn, update once and look
// at the draw list, then change a global such as scenery_off or stage_progress and look again.
// Actor counts are checked beside it, because a thing can go undrawn and still be there.
class Backdrop : public Arena {
protected:
    // Runs after the Arena's constructor, so it overrides any camera set there. Tests that loop
    // and need another camera set it after their reset().
    Backdrop() { camera_x = camera_y = camera_z = 0; }

    // Counts all that is drawn except the caption's band, so it is right only while the caption is
    // alone on the field.
    static int glyphs_shown() {
        return std::ranges::count_if(draw_list, [](const DrawEntry& entry) {
            return entry.flags != 0 && entry.sprite_id != SPRITE_CAPTION_BAND;
        });
    }
};

// Typing starts with the tenth update. By the twentieth, a stage's title at a letter every second
// update shows 6, and a boss's at one each update shows 11.
TEST_F(Backdrop, ABossTitleIsTypedTwiceAsFastAsAStagesAndBothLast141Updates) {
    for (const auto& [number, glyphs] : {std::pair{CAPTION_OCEAN, 6}, {CAPTION_OCEAN_BOSS, 11}}) {
        reset();
        act_as({}, [n = number] { spawn_caption(n); });
        update(9);
        EXPECT_EQ(glyphs_shown(), 0);
        update(11);
        EXPECT_EQ(glyphs_shown(), glyphs);
        EXPECT_EQ(update_until([] { return count_of(ACTOR_STAGE_CAPTION) == 0; }), 141 - 20);
    }
}

// The 7 is the number of segments, and all of them are drawn in one update. The next update clears
// them.
TEST_F(Backdrop, ALightningBoltEndsAfterItsCountedSegments) {
    act_as({}, [] { spawn_lightning({0, 0, 600}, 16, 7); });
    update();
    EXPECT_EQ(drawn(SPRITE_LIGHTNING).size(), 7u);
    update();
    EXPECT_EQ(count_of(ACTOR_LIGHTNING_SEGMENT), 0);
}

TEST_F(Backdrop, WithSceneryOffNothingIsDrawnButDustStillDriftsAway) {
    scroll_speed = 10;
    act_as({}, [] {
        spawn_scenery_sprite({.sprite = SPRITE_CLOUD, .at = {0, 0, 100}, .size = 100, .limit_y = 320});
        spawn_drift_particle(0, {0, 100, PLAYER_PLANE});
    });
    update();
    // Both must be seen first, or the zero below would prove nothing.
    EXPECT_EQ(drawn(SPRITE_CLOUD).size() + drawn(SPRITE_SPECK).size(), 2u);
    scenery_off = true;
    update();
    EXPECT_EQ(drawn(SPRITE_CLOUD).size() + drawn(SPRITE_SPECK).size(), 0u);
    // The dust moves on while undrawn and leaves the field; the cloud stays as an actor and is
    // merely not drawn.
    EXPECT_EQ(update_until([] { return count_of(ACTOR_DRIFT_PARTICLE) == 0; }), 2);
    EXPECT_EQ(count_of(ACTOR_SCENERY_SPRITE), 1);
}

TEST_F(Backdrop, TheTowersSceneryIsDrawnUntilTheTowerIsLeft) {
    const std::pair<ActorType, size_t> cases[] = {{ACTOR_SCENERY_COLUMN, 12},
                                                  {ACTOR_SWEEP_SCENERY_FLICKER, 1},
                                                  {ACTOR_SWEEP_SCENERY, 1},
                                                  {ACTOR_ORBIT_HAZARD, 1},
                                                  {ACTOR_SCENERY_TURRET, 1}};
    for (const auto& [type, copies] : cases) {
        reset();
        // Set after the reset(), which may put the camera elsewhere.
        camera_z = -500;
        ring_angle = 3;
        put({.type = type, .b0 = 200, .w0 = 100, .w1 = 160, .w2 = 120});
        update();
        EXPECT_EQ(drawn(200).size(), copies) << "type " << type;
        // Leaving the tower removes the actor itself, not just its picture. The next case relies
        // on reset() to bring the progress back.
        stage_progress = 1;
        update();
        EXPECT_EQ(count_of(type), 0);
    }
}

TEST_F(Backdrop, AColumnStandsInDepthUnderItsCapOrAlongTheWayAndNoOtherShapeIsDrawn) {
    // Two different sprite numbers, so that the body and the cap can be counted apart.
    constexpr int BODY = 200, CAP = 201;
    // Shape 0 stacks twelve bodies under one cap, shape 1 sets four with no cap, and 2 and 255
    // stand for the values that draw nothing.
    const std::tuple<u8, size_t, size_t> cases[] = {{0, 12, 1}, {1, 4, 0}, {2, 0, 0}, {255, 0, 0}};
    for (const auto& [shape, bodies, caps] : cases) {
        reset();
        camera_z = -500;
        put({.type = ACTOR_SCENERY_COLUMN,
             .b0 = BODY,
             .b4 = shape,
             .b6 = CAP,
             .w0 = 100,
             .w1 = 160,
             .w2 = 120});
        update();
        EXPECT_EQ(drawn(BODY).size(), bodies) << "shape " << int{shape};
        EXPECT_EQ(drawn(CAP).size(), caps) << "shape " << int{shape};
    }
}

TEST_F(Backdrop, AnArmedTurretHurtsOrShootsThePlayer) {
    // Bodies alone can hurt the player here, which is what the first turret is for.
    actors[player_slot].collision_class = COLLIDE_HURT_BY_BODY;
    // b2 picks the armament: with 1 the turret hurts by touch, with 2 it fires a bolt. Two updates
    // have to be enough for both.
    put({.type = ACTOR_SCENERY_TURRET, .y = -40, .z = 32, .b2 = 1, .w1 = 160, .w2 = 120});
    put({.type = ACTOR_SCENERY_TURRET, .z = 300, .b2 = 2, .w1 = 160, .w2 = 120});
    update(2);
    EXPECT_TRUE(actors[player_slot].has(ACTOR_FLAG_HIT));
    EXPECT_EQ(count_of(ACTOR_LASER_BOLT), 1);
}

}  // namespace
