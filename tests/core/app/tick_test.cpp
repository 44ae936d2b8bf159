// The tick: pacing, pauses, scene changes and the hot keys.
#include "core/actors/actors.h"
#include "core/audio/sound.h"
#include "core/data/graphics_level.h"
#include "core/data/run_state.h"
#include "core/data/stage_state.h"
#include "tests/support/running_game.h"

namespace {

using enum platform::Key;

// Runs the game tick by tick on a simulated machine and reads the outcome from its clock, frame
// counter and mixer, and from the game's own globals. The tests of pacing and keys boot the game,
// write a running stage straight into those globals and then count frames or milliseconds. The
// test of scene changes goes through the title, result and logo scenes instead.
class Tick : public RunningGame {
protected:
    // A scene without a controller, in which one idle actor gives the hot keys their turn.
    void enter_empty_stage(StageNumber stage = STAGE_OCEAN) {
        ASSERT_TRUE(boot());
        scene = SCENE_STAGE;
        stage_number = stage;
        scene_active = true;
        scene_tick = 1;
        actors[FIRST_ACTOR_SLOT] = {.flags = ACTOR_FLAG_USED, .type = static_cast<ActorType>(17)};
    }

    // Counts by difference, so frames presented by a boot or by an earlier case do not matter.
    int frames_in(int ticks) {
        const int before = machine.screen.frames_presented;
        tick(ticks);
        return machine.screen.frames_presented - before;
    }
};

TEST_F(Tick, TwentyTicksTakeTheirStagesTimeAlsoWhileTheClockWraps) {
    struct Case {
        StageNumber stage;
        int draw_rate;
        u32 pair_ms;
    };
    // The time is given for two ticks because a tick may average half a millisecond: 37 ms a pair
    // means 18.5 ms a tick, and 370 ms for the twenty.
    const Case cases[] = {{STAGE_FORTRESS, 1, 36}, {STAGE_FORTRESS, 2, 37}, {STAGE_OCEAN, 2, 36},
                          {STAGE_ORBIT, 1, 38},    {STAGE_TOWER, 2, 39},    {STAGE_MOON_BASE, 1, 40}};
    for (const Case& test : cases) {
        // This is 128 ms before the 32-bit clock wraps, and the shortest case takes 360 ms, so
        // each case crosses the wrap. The unsigned subtraction below still gives the true time.
        const u32 start = machine.clock.now_ms = 0xFFFFFF80;
        settings = {.draw_rate = test.draw_rate};
        enter_empty_stage(test.stage);
        EXPECT_EQ(frames_in(20), 20 / test.draw_rate);
        EXPECT_EQ(machine.clock.now_ms - start, 10 * test.pair_ms) << "stage " << +test.stage;
    }
}

TEST_F(Tick, TimeThatWasLostIsNotMadeUp) {
    enter_empty_stage();
    machine.clock.now_ms += 500;
    tick(3);
    // The first tick is already late and does not wait; the other two wait 18 ms each, which gives
    // 536.
    EXPECT_EQ(machine.clock.now_ms, 500u + 2 * 18);
}

TEST_F(Tick, EscapePausesUntilItIsPressedAgainAndThePauseWaitsForEvents) {
    enter_empty_stage();
    tick();
    press(KEY_ESCAPE);
    EXPECT_EQ(frames_in(3), 0);
    release(KEY_ESCAPE);
    EXPECT_EQ(frames_in(3), 0);
    // One wait for each paused tick: three with the key held down, three after its release.
    EXPECT_EQ(machine.clock.event_waits, 6);
    press(KEY_ESCAPE);
    EXPECT_EQ(frames_in(3), 3);
}

TEST_F(Tick, AfterLosingTheFocusItRunsOneTickAndWaitsForEscape) {
    enter_empty_stage();
    lose_focus();
    EXPECT_EQ(frames_in(3), 0);
    regain_focus();
    EXPECT_EQ(frames_in(5), 2);  // the old frame again, and the one tick's
    press(KEY_ESCAPE);
    EXPECT_EQ(frames_in(3), 3);
}

TEST_F(Tick, OnlyTheTitlesMusicOutlastsItsScene) {
    ASSERT_TRUE(boot());
    for (const Scene ending : {SCENE_TITLE, SCENE_RESULT}) {
        jump_to(ending);
        tick();
        play_music(MUSIC_TITLE);
        play_sound(SOUND_SLOT_EXP3, 0);
        leave_scene_for(SCENE_LOGO);
        tick();
        EXPECT_EQ(scene, SCENE_LOGO);
        EXPECT_EQ(machine.speakers.mixer.playing(SOUND_SLOT_MUSIC), ending == SCENE_TITLE);
        EXPECT_FALSE(machine.speakers.mixer.playing(SOUND_SLOT_EXP3));
    }
}

TEST_F(Tick, EachPressOfHomeStepsTheDisplayCycleOnce) {
    enter_empty_stage();
    tick(2);
    // The pairs are translucency_off and draw_rate. The rate alternates between 2 and 1, and
    // translucency flips whenever the rate returns to 1, so the fourth step closes the cycle.
    // Holding the key for eight ticks adds no step.
    for (const std::pair<s32, s32>& expected : {std::pair{0, 2}, {1, 1}, {1, 2}, {0, 1}}) {
        press(KEY_HOME);
        tick(8);
        tap(KEY_HOME);
        EXPECT_EQ(std::pair(save_data.translucency_off, save_data.draw_rate), expected);
    }
}

TEST_F(Tick, FunctionKeysSetTheGraphicsLevelInLivePlayOnly) {
    enter_empty_stage();
    for (const auto& [key, level] : {std::pair{KEY_F2, 3}, {KEY_F1, 6}, {KEY_F3, 0}}) {
        tap(key);
        EXPECT_EQ(save_data.graphics_level, level);
        EXPECT_EQ(scenery_off, level == 0);
    }
    // The loop ends at level 0 and F1 would set 6, so a level that stays 0 shows that the key was
    // ignored.
    play_mode = PLAY_REPLAY;
    tap(KEY_F1);
    EXPECT_EQ(save_data.graphics_level, 0);
}

}  // namespace
