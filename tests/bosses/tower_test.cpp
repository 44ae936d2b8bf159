// The boss of the tower, and its bombs.
#include "tests/bosses/boss_arena.h"

namespace {

// The boss is a member initialiser, so it is sent in before the constructor's body sets the stage
// number. The number is still in place before the first update of any test.
class TowerBoss : public BossArena {
protected:
    Actor& boss = send_in(spawn_stage2_boss);

    TowerBoss() { stage_number = STAGE_TOWER; }
};

TEST_F(TowerBoss, ItGoesThroughAllItsStatesAndWeapons) {
    watch(boss, 12000);
    EXPECT_EQ(states, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(born.count(ACTOR_ATTACHED_HITZONE), 2);
    for (const ActorType sent :
         {ACTOR_BOSS_BOMB, ACTOR_SPIN_BULLET, ACTOR_MISSILE_POD, ACTOR_STRIKE_MARKER}) {
        EXPECT_TRUE(born.contains(sent)) << sent;
    }
}

TEST_F(TowerBoss, ItBacksOffAsTimeRunsOutAndThenComesHalfWayBack) {
    difficulty_rate = 0;
    // The step back comes between 450 and 449, and at 199 the boss is near again; 250 updates give
    // it time to settle at each depth.
    for (const auto& [time_left, z] : {std::pair{450, 216}, {449, 400}, {199, 216}}) {
        stage_time_left = time_left;
        update(250);
        EXPECT_EQ(boss.z, focal_length + z) << time_left;
        EXPECT_LE(std::abs(boss.x), 130);
    }
}

TEST_F(TowerBoss, ABombBurstsIntoThreeBoltsAtThePlayersDepth) {
    // Frees the boss's slot, so that it can add no bolts of its own to the count.
    boss.flags = 0;
    // The steps add up to 85 after ten and 95 after eleven, so the twelfth, at 105, is the first
    // to cover the distance of 100.
    const Actor& bomb = put({.type = ACTOR_BOSS_BOMB, .z = PLAYER_PLANE + 100, .b3 = 40});
    // 8 a step for five steps, then 9 for five, then 10.
    EXPECT_EQ(update_until([&] { return bomb.flags == 0; }), 12);
    const auto bolts = all_of(ACTOR_SPIN_BULLET);
    ASSERT_EQ(bolts.size(), 3);
    // As a set, the order of the bolts does not matter, but two with the same b0 would leave it
    // short.
    EXPECT_EQ((std::set<int>{bolts[0]->b0, bolts[1]->b0, bolts[2]->b0}), (std::set<int>{31, 32, 33}));
}

}  // namespace
