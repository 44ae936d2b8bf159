// The raider and its pods, and the mid-boss with its arms and missiles.
#include "bosses/fortress/raider.h"
#include "bosses/midboss/midboss.h"
#include "bosses/shots/trail_missile.h"
#include "stage/motion.h"
#include "tests/bosses/boss_arena.h"

namespace {

// Covers the fortress's two bosses and what they send out. The raider is followed through its
// states, and is also set straight into its aiming to time its turns. The mid-boss is followed
// from its entrance to its departure, and killed in a test of its own. The pods and trail missiles
// are launched without a boss, so that what they do can be counted exactly.
class Fortress : public BossArena {
protected:
    Fortress() { stage_number = STAGE_FORTRESS; }
};

TEST_F(Fortress, TheRaiderEntersOnItsCurveAndUsesEveryAttackAtAnyDifficulty) {
    using enum Raider::State;
    difficulty_rate = 0;
    const Actor& boss = send_in(spawn_stage6_boss);
    EXPECT_EQ(update_until([&] { return boss.b0 == CRUISING; }), 113);
    EXPECT_EQ(boss.position(), (Vec3{0, -24, PLAYER_PLANE}));
    watch(boss, 8000);
    // ENTERING is expected although the watch begins in CRUISING, so the raider has to come in
    // again within the 8000 updates.
    EXPECT_EQ(states,
              (std::set<int>{ENTERING, CRUISING, TURNING, GUN_BURST, RISING_FOR_FANS, MISSILE_PAIRS,
                             LINING_UP_GUN, SHOT_FANS, AIMING, RISING_FOR_SALVO, MISSILE_SALVO, SWOOPING}));
    EXPECT_TRUE(born.contains(ACTOR_STAGE6_BOSS_POD));
}

TEST_F(Fortress, TheRaiderTurnsTheShorterWayUntilItFacesThePlayer) {
    // A quarter turn takes 15 updates and a half turn 30. The last player stands three eighths of
    // a turn away, which makes 22.5 and so 23 updates; the long way round would take more than the
    // half turn.
    const struct {
        Vec2 player;
        int updates, heading;
    } cases[] = {{{100, 0}, 15, HEADING_RIGHT},
                 {{-100, 0}, 15, HEADING_LEFT},
                 {{0, -100}, 30, HEADING_UP},
                 {{-100, -100}, 23, 56}};  // by way of yaw 0
    for (const auto& [player, updates, heading] : cases) {
        reset();
        move_player({player.x, player.y, PLAYER_PLANE});
        Actor& boss = put({.type = ACTOR_STAGE6_BOSS, .z = PLAYER_PLANE, .hp = 32000});
        const Raider raider{boss};
        raider.yaw = Raider::YAW_AHEAD;
        raider.state = Raider::AIMING;
        raider.state_after_turn = Raider::GUN_BURST;
        EXPECT_EQ(update_until([&] { return raider.state == Raider::GUN_BURST; }), updates);
        EXPECT_EQ(facing_heading(raider), heading);
    }
}

TEST_F(Fortress, APodBurstsIntoFourRingsOfMissilesOrSixRowsOfBombs) {
    for (const bool bombs : {false, true}) {
        act_as({.y = 100, .z = Raider::ENTRY.z}, throw_raider_pod);
        Actor& pod = actors[last_spawned_slot];
        // Overrides the payload after the throw, so that both kinds are tested: 4 rings of 8
        // missiles make 32, and 6 rows of 4 bombs make 24.
        pod.d6 = bombs;
        watch(pod, 400, [] { return count_of(ACTOR_STAGE6_BOSS_POD) == 0; });
        EXPECT_EQ(born.count(ACTOR_GUIDED_MISSILE), bombs ? 0 : 32);
        EXPECT_EQ(born.count(ACTOR_FLARE_BOMB), bombs ? 24 : 0);
    }
}

TEST_F(Fortress, TheMidbossShedsItsArmsMakesItsRoundAndLeaves) {
    using enum Midboss::State;
    const Actor& boss = send_in(spawn_stage6_midboss);
    update();
    EXPECT_EQ(count_of(ACTOR_MIDBOSS_ARM), 2);
    update_until([&] { return boss.b0 == GUN_STREAMS; });
    EXPECT_EQ(count_of(ACTOR_MIDBOSS_ARM), 0);

    std::vector<int> places;
    int last_state = boss.b0;
    const int updates = update_until([&] {
        // Notes a place only when the state changes to it. The range relies on GOING_RIGHT lying
        // between the other two in the enum.
        if (boss.b0 != last_state && is_within(boss.b0, GOING_LEFT, GOING_TO_LAUNCH))
            places.push_back(boss.b0);
        last_state = boss.b0;
        return count_of(ACTOR_STAGE6_MIDBOSS) == 0;
    });
    EXPECT_GT(updates, 1000);
    // Keeps the first five places of the round. A shorter round is filled up with zeros and then
    // fails the comparison.
    places.resize(5);
    EXPECT_EQ(places,
              (std::vector<int>{GOING_LEFT, GOING_TO_LAUNCH, GOING_RIGHT, GOING_TO_LAUNCH, GOING_LEFT}));
    EXPECT_FALSE(stage_cleared());
}

TEST_F(Fortress, AKilledMidbossTakesItsArmsAlongAndTheStageGoesOn) {
    Actor& boss = send_in(spawn_stage6_midboss);
    update(20);
    shoot_down(boss);
    EXPECT_EQ(count_of(ACTOR_MIDBOSS_ARM), 0);
    EXPECT_EQ(scores[score_slot], 5000);
    // The stage clear is checked after the body has gone too, since a stage boss's death would
    // have brought it on.
    EXPECT_EQ(update_until([] { return count_of(ACTOR_STAGE6_MIDBOSS) == 0; }), 26);
    EXPECT_FALSE(stage_cleared());
}

TEST_F(Fortress, TrailMissilesCurveInFromEitherSideUnlessStraightAndOnlyWhiteOnesSmoke) {
    for (const auto& [look, path] :
         {std::pair{TRAIL_WHITE_SMOKING, TRAIL_CURVING}, {TRAIL_GREEN, TRAIL_STRAIGHT}}) {
        reset();
        act_as({.y = -40, .z = PLAYER_PLANE}, std::bind_front(launch_trail_missiles, look, path));
        update(18);
        const auto missiles = all_of(ACTOR_TRAIL_MISSILE);
        ASSERT_EQ(missiles.size(), 2);
        // How far the missile's heading is off the direct line to the player from where it is now:
        // the pair must err by 6 to opposite sides when curving, and by 0 when straight.
        const auto aim_error = [](const Actor* missile) {
            return missile->b1 - aim_from(missile->position());
        };
        EXPECT_EQ(aim_error(missiles[0]), path == TRAIL_CURVING ? -6 : 0);
        EXPECT_EQ(aim_error(missiles[1]), path == TRAIL_CURVING ? 6 : 0);
        update();
        EXPECT_EQ(count_of(ACTOR_SMOKE_PUFF), look == TRAIL_GREEN ? 0 : 8);
    }
}

}  // namespace
