// How the fights of the stage bosses end.
#include "core/actors/script_reader.h"
#include "tests/bosses/boss_arena.h"

namespace {

// Puts each stage boss through its ways to end: shot down, out of time, and shot down during a
// boss battle. A StageBoss row holds the entry function and the expected numbers; BossEnding sends
// that boss in and lets 400 updates pass before a test starts. The kill and the time-out then
// share one check, which counts the updates until the director clears the stage and looks for
// parts left behind.
struct StageBoss {
    const char* name;
    void (*send)();
    int points;
    int time_out;
    int updates_dying;  // after the one in which it timed out
    // Defaults to the time-out's count, so a row gives it only where a kill takes a different
    // time, as the ocean boss's 181 against 180.
    int updates_dying_if_killed = updates_dying;
};

void PrintTo(const StageBoss& boss, std::ostream* out) { *out << boss.name; }

class BossEnding : public BossArena, public testing::WithParamInterface<StageBoss> {
protected:
    Actor& boss = send_in(GetParam().send);

    BossEnding() { update(400); }

    void expect_clear_field_after(int updates) {
        EXPECT_EQ(update_until(stage_cleared), updates);
        EXPECT_EQ(boss.flags, 0);
        for (const ActorType part :
             {ACTOR_ATTACHED_HITZONE, ACTOR_STAGE1_BOSS_DRONE, ACTOR_STAGE0_BOSS_ARMOUR}) {
            EXPECT_EQ(count_of(part), 0) << part;
        }
    }
};

TEST_P(BossEnding, AKillScoresAndClearsTheStage) {
    const s32 before = scores[score_slot];
    shoot_down(boss);
    EXPECT_EQ(scores[score_slot] - before, GetParam().points);
    stage_time_left = GetParam().time_out;  // which must not start its death again
    expect_clear_field_after(GetParam().updates_dying_if_killed);
}

TEST_P(BossEnding, ATimeOutClearsTheStageWithoutPoints) {
    // One above the limit must leave the boss alive and the limit itself must start its death; for
    // the orbit boss that is 141, then 140.
    stage_time_left = GetParam().time_out + 1;
    update();
    ASSERT_FALSE(boss.dying());
    --stage_time_left;
    update();
    ASSERT_TRUE(boss.dying());
    expect_clear_field_after(GetParam().updates_dying);
    EXPECT_EQ(scores[score_slot], 0);
}

TEST_P(BossEnding, ABossBattleGoesOnExceptAfterTheTowersBoss) {
    stage_number = STAGE_BOSS_BATTLE;
    script_hold = true;
    shoot_down(boss);
    // 200 updates outlast the longest death in the table, 181, so a stage not cleared by then is
    // not going to be.
    update(200);
    const bool ends_the_battle = GetParam().send == spawn_stage2_boss;
    EXPECT_EQ(stage_cleared(), ends_the_battle);
    EXPECT_EQ(script_hold, ends_the_battle);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossEnding,
                         testing::Values(StageBoss{"orbit", spawn_stage0_boss, 20000, 140, 180},
                                         StageBoss{"ocean", spawn_stage1_boss, 25000, 170, 180, 181},
                                         StageBoss{"tower", spawn_stage2_boss, 35000, 190, 150},
                                         StageBoss{"fortress", spawn_stage6_boss, 20000, 140, 180}),
                         testing::PrintToStringParamName());

}  // namespace
