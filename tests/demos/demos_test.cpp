// The attract demos stay in step, and the game can be won.
#include "core/data/run_state.h"
#include "core/data/stage_state.h"
#include "tests/support/running_game.h"
#include "tools/demos/demo_run.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/hands.h"

namespace {

// Runs the attract demos and compares their traces tick by tick, first with the recorded files and
// then with runs made before a bot won a whole game. A failure names the first tick that differs,
// counted from 1, so a difference in the very first entry is tick 1. Where one trace merely ends
// sooner, it is the tick after the shorter one's end.
testing::AssertionResult in_step(const Trace& expected, const Trace& played) {
    if (played == expected) return testing::AssertionSuccess();
    const auto parting = std::ranges::mismatch(played, expected).in1;
    return testing::AssertionFailure() << "out of step from tick " << parting - played.begin() + 1;
}

class Demos : public RunningGame {
protected:
    // From the logo until the title is back. Returns the stages that it entered.
    std::vector<int> play_whole_game(Pilot& pilot) {
        std::vector<int> stages;
        const auto hold_keys_until_title = [&] {
            // The condition is called again and again by tick_until(), so it also does the work:
            // the pilot picks its keys anew each time.
            machine.controls.keys = keys_to_hold(pilot, {});
            // Only the first tick of a stage's first pair counts, so a stage is listed once
            // however long it lasts.
            if (scene == SCENE_STAGE && scene_tick == 1 && first_of_pair()) stages.push_back(stage_number);
            // The title also appears before the game, so it ends the run only after a stage was
            // entered.
            return scene == SCENE_TITLE && !stages.empty();
        };
        EXPECT_NE(tick_until(hold_keys_until_title, 100'000), -1);
        // Keys still held would otherwise reach the demos that run next.
        machine.controls.keys = {};
        return stages;
    }
};

TEST_F(Demos, PlayAsTheyWereRecorded) {
    ASSERT_TRUE(boot());
    for (const Demo& demo : DEMOS) {
        const Trace recorded = read_trace(std::string(DEMOS_DIR "/") + demo.name + ".trace");
        EXPECT_TRUE(in_step(recorded, run_demo(demo)))
            << demo.name << ". If the game was meant to change, build the target `demos`.";
    }
}

// The player's settings are all unlike those of the demos.
TEST_F(Demos, PlayTheSameAfterTheBotHasWonAGame) {
    ASSERT_TRUE(boot());
    // These runs are the yardstick instead of the recorded files, so this test fails only if the
    // game in between leaves something behind.
    std::vector<Trace> before;
    for (const Demo& demo : DEMOS) before.push_back(run_demo(demo));

    settings = SaveData{.translucency_off = 1,
                        .renderer = RENDERER_VRAM,
                        .ship = SHIP_IZOD,
                        .game_level = 0,
                        .graphics_level = 3,
                        .option_e = 0};
    // A second boot makes the game start from the changed settings.
    ASSERT_TRUE(boot());
    Bot bot;
    EXPECT_EQ(play_whole_game(bot),
              (std::vector<int>{STAGE_OCEAN, STAGE_FORTRESS, STAGE_MOON_BASE, STAGE_ORDER_ENDING}));

    for (std::size_t i = 0; i < DEMOS.size(); ++i)
        EXPECT_TRUE(in_step(before[i], run_demo(DEMOS[i]))) << DEMOS[i].name;
}

}  // namespace
