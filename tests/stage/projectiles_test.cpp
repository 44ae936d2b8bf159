// Aiming, enemy shots, effects and explosions.
#include "core/data/graphics_level.h"
#include "core/data/run_state.h"
#include "render/camera.h"
#include "render/sprite_ids.h"
#include "stage/effects/effects.h"
#include "stage/effects/explosions.h"
#include "stage/motion.h"
#include "stage/projectiles/bullets.h"
#include "stage/projectiles/chains.h"
#include "stage/projectiles/missiles.h"
#include "tests/support/arena.h"

namespace {

// Checks the arithmetic of aiming, and how shots, chains, blasts and explosions move, hit and die
// out. Most are launched through act_as(), so that they start from the acting actor, usually
// SHOOTER; those with special registers are put on the field by hand. The results are read from
// the actors, from the player's hit flag or from what was drawn last. The two heading tests need
// no field and do without the arena.
class Projectiles : public Arena {
protected:
    static constexpr Actor SHOOTER = {.y = -80, .z = PLAYER_PLANE};

    // All effects share one actor type, so they can be told apart only by the kind in their
    // registers.
    static int count_effects(EffectKind kind) {
        return std::ranges::count_if(all_of(ACTOR_EFFECT), [&](Actor* a) { return Effect{*a}.kind == kind; });
    }

    // The player is opened to bodies and bullets here, and a hit flag that is already set would
    // count as success, so call it once after a reset(). False means that limit updates went by
    // without a hit.
    static bool reaches_player(int limit) {
        Actor& player = actors[player_slot];
        player.collision_class = COLLIDE_HURT_BY_BODY | COLLIDE_HURT_BY_BULLET;
        player.set_half_sizes({2, 3, 3});
        return update_until([&] { return player.has(ACTOR_FLAG_HIT); }, limit) != -1;
    }
};

// A circle has 64 headings, clockwise from 0 for straight up. Both 9, -100 and -9, -100 lie within
// one step of up and give 0. By the same rule -1, 100, a shade left of straight down, is cut from
// nearly 32 steps leftward to 31, and 64 - 31 = 33.
TEST(Headings, AimIsTruncatedTowardStraightUp) {
    const std::pair<Vec3, int> cases[] = {{{0, -9}, 0}, {{9, 0}, 16},   {{0, 9}, 32},    {{-9, 0}, 48},
                                          {{9, -9}, 8}, {{9, -100}, 0}, {{-9, -100}, 0}, {{-1, 100}, 33}};
    for (const auto& [target, heading] : cases) EXPECT_EQ(heading_between({}, target), heading);
}

// A turn is one step and wraps round: 0 toward 60 goes back to 63, and 63 toward 3 goes on to 0.
// From 8 to 40 is exactly half a circle, so neither way is shorter and sense decides: 255 gives 9,
// 0 gives 7.
TEST(Headings, TurnsTakeTheShortWayAndAnAboutFaceFollowsTheLastTurn) {
    const struct {
        u8 heading, target, sense, turned;
    } cases[] = {{1, 5, 0, 2}, {0, 60, 255, 63}, {63, 3, 0, 0}, {8, 40, 255, 9}, {8, 40, 0, 7}, {7, 7, 0, 7}};
    // Copied, because the call turns the heading in place and the table is const.
    for (auto c : cases) {
        turn_toward_heading(c.heading, c.target, c.sense);
        EXPECT_EQ(c.heading, c.turned);
    }
}

TEST_F(Projectiles, AnAimedBulletMovesThreeUnitsOnBothTicks) {
    act_as(SHOOTER, fire_aimed_bullet);
    const Actor& bullet = *all_of(ACTOR_ROUND_BULLET).at(0);
    tick();
    EXPECT_EQ(bullet.y, -77);
    tick();
    EXPECT_EQ(bullet.y, -74);
    EXPECT_EQ(drawn(SPRITE_ROUND_BULLET).size(), 1u) << "the first tick's request must not linger";
    EXPECT_TRUE(reaches_player(25));
}

TEST_F(Projectiles, SeekersFindAPlayerWhoStandsStill) {
    // The homing ones set off sideways, 16 being right and 20 a little below it, so they must
    // steer to reach a player straight below.
    const std::function<void()> launches[] = {
        [] { spawn_homing_missile({.heading = HEADING_RIGHT, .speed = 4}); },
        [] { spawn_guided_missile({.nose = 4}); },
        [] {
            spawn_homing_missile({.type = ACTOR_HOMING_TRAIL_BULLET,
                                  .heading = 20,
                                  .speed = 2,
                                  .body = bullet_body({6, 6, 6}, 1)});
        },
    };
    for (const auto& launch : launches) {
        // Without this, the hit flag from the last launch would pass the next one at once.
        reset();
        act_as(SHOOTER, launch);
        EXPECT_TRUE(reaches_player(100));
    }
}

TEST_F(Projectiles, AMissileCanBeShotDownForItsPoints) {
    // With no speed it stays where it is until the strike takes effect in its next update.
    act_as(SHOOTER, [] { spawn_homing_missile({.heading = 0, .speed = 0}); });
    strike(actors[last_spawned_slot], 121);
    update();
    EXPECT_EQ(count_of(ACTOR_HOMING_MISSILE), 0);
    EXPECT_EQ(scores[score_slot], 150);
}

// The links are laid one after another inside a single update. They stand 18 apart from -71 to
// 127, so (127 + 71) / 18 + 1 = 12 of them fit.
TEST_F(Projectiles, ABeamReachesTheFieldsEdgeAtOnceAndLastsTwoUpdates) {
    act_as(SHOOTER, [] {
        spawn_chain({.type = ACTOR_STRAIGHT_CHAIN_BULLET, .heading = HEADING_DOWN, .body = HARMLESS_CHAIN});
    });
    update();
    // Each link moves 9 units and places the next 9 further on: at -71, -53 ... 127.
    EXPECT_EQ(count_of(ACTOR_STRAIGHT_CHAIN_BULLET), 12);
    update();
    EXPECT_EQ(count_of(ACTOR_STRAIGHT_CHAIN_BULLET), 0);
}

// length is 4 here and yet 18 links are drawn, so it is not the number of links.
TEST_F(Projectiles, AShortChainStopsAtItsEighteenthLink) {
    act_as({.z = PLAYER_PLANE},
           [] { spawn_chain({.heading = 0, .length = 4, .mode = CHAIN_SHORT, .body = HARMLESS_CHAIN}); });
    update();
    EXPECT_EQ(drawn(SPRITE_FLAME_LINK).size(), 18u);
}

TEST_F(Projectiles, ExplosionsShrinkAtGraphicsLevelOneAndAllBurnOut) {
    const struct {
        void (*explode)();
        int level, fireballs, debris;
    } cases[] = {{spawn_explosion, 6, 8, 0},
                 {spawn_explosion, 1, 7, 0},
                 {spawn_explosion_large, 0, 8, 6},
                 {spawn_explosion_large_coloured, 1, 6, 5}};
    for (const auto& c : cases) {
        reset();
        save_data.graphics_level = c.level;
        // The level in save_data has to be applied before the explosion is spawned, or the pieces
        // would be numbered by the level before.
        apply_graphics_level();
        act_as(SHOOTER, c.explode);
        EXPECT_EQ(count_of(ACTOR_SPARK), 22);
        EXPECT_EQ(count_effects(EFFECT_FIREBALL), c.fireballs);
        EXPECT_EQ(count_effects(EFFECT_BURNING_DEBRIS_SHORT), c.debris);
        // Long enough for the longest-lived piece of any row.
        update(95);
        EXPECT_EQ(count_of(ACTOR_SPARK) + count_of(ACTOR_EFFECT), 0);
    }
}

// Blast and enemy have no extent and share one position, so they touch from the start and the
// delay alone decides when the hit comes.
TEST_F(Projectiles, ABlastIsHarmlessUntilItsDelayIsOver) {
    const Actor& enemy = put({.type = INERT, .collision_class = CLASS_ENEMY, .z = PLAYER_PLANE});
    act_as({}, [&] {
        spawn_blast({.kind = EFFECT_BLAST, .at = enemy.position(), .delay = 4, .half = {}, .power = 9});
    });
    EXPECT_EQ(update_until([&] { return enemy.has(ACTOR_FLAG_HIT); }), 4);
    EXPECT_EQ(update_until([] { return count_of(ACTOR_EFFECT) == 0; }), 17);
}

TEST_F(Projectiles, AShockwaveEndsWhenItsHollowReachesItsEndRadius) {
    const struct {
        u16 end_radius;
        s32 hollow;
        int updates;
    } cases[] = {
        // Growth 2, 4, 6 ... takes the hollow through 1, 3, 6, 10, 15 and 21.
        {20, 0, 6},
        {21, 0, 6},
        {22, 0, 7},
        // Read unsigned, a negative hollow is past any end: no update divides by the radius of 0.
        {0, -1, 0},
        {20, -1, 0},
    };
    for (const auto& c : cases) {
        reset();
        Actor ring = {.type = ACTOR_EFFECT, .z = PLAYER_PLANE, .d1 = c.hollow};
        Effect{ring}.kind = EFFECT_SHOCKWAVE_RING;
        Shockwave{ring}.end_radius = c.end_radius;
        Shockwave{ring}.acceleration = 2;
        put(ring);
        // One update more than the growth takes, as the ring goes in the update after its hollow
        // got there. For an end at 20 the hollow is 21 after six, and the seventh removes it; a
        // negative start goes in the first.
        EXPECT_EQ(update_until([] { return count_of(ACTOR_EFFECT) == 0; }), c.updates + 1)
            << "ending at " << c.end_radius << " from " << c.hollow;
    }
}

TEST_F(Projectiles, SmokeThatOutlivesItsCurveKeepsItsLastSize) {
    act_as(SHOOTER, [] { spawn_smoke({.glow = GLOW_PALE, .extra_life = 20}); });
    // Past the end of the size curve, but still within the 20 updates of extra life.
    update(15);
    ASSERT_EQ(drawn(SPRITE_ORB_PALE).size(), 1u);
    EXPECT_EQ(drawn(SPRITE_ORB_PALE)[0].a, 110);
}

TEST_F(Projectiles, AnOrbitingPartCirclesItsParentAndDiesWithIt) {
    Actor& hub = put({.type = INERT, .z = PLAYER_PLANE, .b7 = 30, .w7 = 60});
    // Kept now, because placing the part moves last_spawned_slot on.
    const u16 hub_slot = last_spawned_slot;
    Actor& part = put({.type = ACTOR_ORBITING_PART, .w0 = 30});
    part.parent_slot = hub_slot;
    // The part knows its parent by slot and by serial plus one, so a new actor in the same slot is
    // not taken for the old parent.
    part.parent_id = hub.serial + 1;
    update();
    EXPECT_EQ(part.position(), (Vec3{30, 0, PLAYER_PLANE - 1}));
    // The hub is only marked as dying and has not left its slot; the mark alone must make the part
    // blow up.
    hub.flags |= ACTOR_FLAG_DYING;
    update();
    EXPECT_EQ(count_of(ACTOR_ORBITING_PART), 0);
    EXPECT_GT(count_of(ACTOR_SPARK), 0);
}

}  // namespace
