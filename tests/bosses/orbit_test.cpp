// The boss in orbit: its armour, and the two halves of its fight.
#include "bosses/orbit/core.h"
#include "tests/bosses/boss_arena.h"

namespace {

using enum OrbitCore::State;

// The arena is rebuilt by start(), which a test can call again for a fresh fight; core and armour
// then point at new actors, so nothing taken from them earlier may be kept.
class OrbitBoss : public BossArena {
protected:
    Actor* core = nullptr;
    Actor* armour = nullptr;

    OrbitBoss() { start(); }

    void start() {
        reset();
        stage_number = STAGE_ORBIT;
        core = &send_in(spawn_stage0_boss);
        update();
        // The lookup comes after one update, since at() needs the armour to be among the actors by
        // then.
        armour = all_of(ACTOR_STAGE0_BOSS_ARMOUR).at(0);
    }

    int update_until_state(int state, int limit = 2000) {
        // The core keeps its state in b0, and running into the limit gives -1.
        return update_until([&] { return core->b0 == state; }, limit);
    }
};

TEST_F(OrbitBoss, TheArmourFiresEveryOrderAndFallsByItselfInTheEnd) {
    watch(*core, 2199);
    EXPECT_EQ(states, (std::set<int>{HOVERING, ORDERING_MISSILES, ORDERING_BEAM_SWEEP, ORDERING_BOLT_SWEEP}));
    for (const ActorType shot : {ACTOR_HOMING_MISSILE, ACTOR_STRAIGHT_CHAIN_BULLET, ACTOR_SPIN_BULLET}) {
        EXPECT_TRUE(born.contains(shot)) << shot;
    }
    EXPECT_EQ(armour->position(), core->position() + (Vec3{0, 38, 1}));
    // The watch ends one update short of the fall: the armour is still in its place on the core,
    // and this update sets it dying.
    update();
    EXPECT_TRUE(armour->dying());
    EXPECT_GT(update_until([] { return count_of(ACTOR_BOSS_WRECK_RINGS) == 1; }, 60), 0);
    EXPECT_GT(update_until([] { return count_of(ACTOR_BOSS_WRECK_RINGS) == 0; }, 200), 0);
}

TEST_F(OrbitBoss, TheCoreLeavesWithItsHitPointsBroughtWithinBounds) {
    const struct {
        u16 before, after;
        // Hit points above 22000 are cut to it and those below 16000 raised to it. Each point
        // added pays 5, so 15000 gives 1000 * 5 = 5000 on top of the 30000 for the armour.
        int bonus;
    } cases[] = {{32000, 22000, 0}, {18000, 18000, 0}, {15000, 16000, 5000}};
    for (const auto& [before, after, bonus] : cases) {
        start();
        update(200);
        core->hp = before;
        shoot_down(*armour);
        ASSERT_GT(update_until_state(AWAY), 0);
        EXPECT_EQ(core->hp, after);
        EXPECT_EQ(scores[score_slot], 30000 + bonus);
        EXPECT_EQ(core->collision_class, CLASS_NONE);
    }
}

TEST_F(OrbitBoss, ABadlyHurtCoreLosesItsArmourUnharmed) {
    update(200);
    core->hp = 11999;
    ASSERT_GT(update_until_state(AWAY, 200), 0);
    // The rise from 11999 to 16000 is 4001 points at 5 each, and the 30000 for shooting the armour
    // down is not paid.
    EXPECT_EQ(scores[score_slot], 4001 * 5);
}

TEST_F(OrbitBoss, TheBareCoreReturnsLateInTheStageAndKeepsToTheScreen) {
    shoot_down(*armour);
    ASSERT_GT(update_until_state(AWAY), 0);
    stage_time_left = 3720;
    EXPECT_EQ(update_until_state(DARTING, 100), -1);
    // At 3720 the core still stays away for a hundred updates; at 3719 it is back on the first
    // one.
    --stage_time_left;
    EXPECT_EQ(update_until_state(DARTING), 1);

    // The core gets 30 updates to come in before its position is held to the bounds.
    update(30);
    watch(*core, 3000, [&] { return !is_within(core->x, -120, 119) || !is_within(core->y, -120, 40); });
    EXPECT_TRUE(is_within(core->x, -120, 119) && is_within(core->y, -120, 40));
    EXPECT_EQ(states, (std::set<int>{DARTING, WAVING_BOLTS, FIRING_SEEKER, LAUNCHING_DOGFIGHTERS}));
    EXPECT_TRUE(born.contains(ACTOR_ROUND_BULLET));
    shoot_down(*core);
    EXPECT_EQ(update_until(stage_cleared), 180);
}

}  // namespace
