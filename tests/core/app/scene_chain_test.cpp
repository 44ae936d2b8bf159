// From scene to scene, in the running game.
#include "core/audio/sound.h"
#include "core/data/run_state.h"
#include "core/data/stage_state.h"
#include "core/screens/movie_player.h"
#include "render/display.h"
#include "tests/support/running_game.h"

namespace {

using enum platform::Key;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Every test drives the whole game through keys and ticks. The movie flags are globals that
// outlive a test, so the destructor clears them lest a later test be sent into a movie.
class SceneChain : public RunningGame {
protected:
    ~SceneChain() override { opening_movie_flag = ending_movie_flag = false; }

    // Ticks 50 times before the tap and allows 100 more for the change. A failed ASSERT here
    // leaves only this helper, so the calling test goes on.
    void trigger_until(Scene wanted) {
        tick(50);
        tap(KEY_SPACE);
        ASSERT_GT(tick_until_scene(wanted, 100), 0);
    }

    void reach_menu() {
        trigger_until(SCENE_TITLE);
        trigger_until(SCENE_MENU);
        tick(20);
    }

    // The ten ticks after each tap keep the presses apart, so that each one counts as a step.
    void step(platform::Key direction, int times = 1) {
        while (times-- > 0) {
            tap(direction);
            tick(10);
        }
    }
};

TEST_F(SceneChain, LeftAloneItPlaysTheDemoWithItsOwnSettingsAndComesBackToTheLogo) {
    // Each value differs from what the demo uses, so both the change and the return can be seen.
    const SaveData players = {.translucency_off = 1, .ship = SHIP_IZOD, .graphics_level = 2, .option_e = 0};
    settings = players;
    ASSERT_TRUE(boot());
    EXPECT_EQ(tick_until_scene(SCENE_TITLE), 2 * 136 + 33);              // shown, then faded every tick
    EXPECT_EQ(tick_until_scene(SCENE_STAGE_ENTRY), 2 * (900 + 20) - 1);  // ends on the first of a pair
    EXPECT_EQ(tick_until_scene(SCENE_STAGE), 1);
    // The scene has only been entered; the stage is looked at after its first tick.
    tick();
    EXPECT_EQ(stage_number, STAGE_OCEAN);
    EXPECT_EQ(play_mode, PLAY_ATTRACT_DEMO);
    EXPECT_EQ(score_slot, SCORE_SLOT_DEMO);
    EXPECT_EQ(save_data.ship, SHIP_AZID);
    EXPECT_EQ(save_data.graphics_level, 6);
    EXPECT_EQ(save_data.translucency_off, 0);

    ASSERT_GT(tick_until_scene(SCENE_LOGO), 0);
    // Back at the logo all four settings are the player's again, with no restart in between.
    EXPECT_EQ(save_data.ship, players.ship);
    EXPECT_EQ(save_data.graphics_level, players.graphics_level);
    EXPECT_EQ(save_data.option_e, players.option_e);
    EXPECT_EQ(save_data.translucency_off, players.translucency_off);
}

TEST_F(SceneChain, ASettingChangedInTheMenuIsSavedByExit) {
    ASSERT_TRUE(boot());
    reach_menu();
    EXPECT_TRUE(music_playing);
    step(KEY_DOWN, 2);
    tap(KEY_SPACE);
    // This is the step that lowers the game level by one; the moves after it only lead out of the
    // settings and down to the exit.
    step(KEY_LEFT);
    step(KEY_DOWN, 3);
    tap(KEY_SPACE);
    step(KEY_DOWN, 3);
    tap(KEY_SPACE);
    tick(20);
    EXPECT_FALSE(running());
    EXPECT_EQ(quit(), 0);
    // Read from the file after quitting, so the change must have been saved and not just held in
    // memory.
    EXPECT_EQ(saved_settings().game_level, SaveData{}.game_level - 1);
}

TEST_F(SceneChain, FunctionKeysHeldAtTheStartSkipStages) {
    const struct {
        std::vector<platform::Key> keys;
        StageNumber stage;
        Music music;
    } cases[] = {
        {{}, STAGE_OCEAN, MUSIC_OCEAN},
        {{KEY_F5}, STAGE_FORTRESS, MUSIC_FORTRESS},
        {{KEY_F5, KEY_F6}, STAGE_MOON_BASE, MUSIC_MOON_BASE},
    };
    for (const auto& [keys, stage, music] : cases) {
        ASSERT_TRUE(boot());
        reach_menu();
        // The keys are held across the whole change from the menu to the stage, as they are looked
        // at during the start and not in the menu.
        for (const platform::Key key : keys) press(key);
        trigger_until(SCENE_STAGE);
        for (const platform::Key key : keys) release(key);
        tick();
        EXPECT_EQ(stage_number, stage);
        EXPECT_EQ(current_music, music);
    }
}

TEST_F(SceneChain, TheEndingLeadsThroughTheLastPictureToTheTitle) {
    ASSERT_TRUE(boot());
    scores[SCORE_SLOT_NORMAL] = 1234;
    // Entry 3 of the order is the ending, not a stage to play.
    start_stage(3);
    EXPECT_EQ(current_music, MUSIC_ENDING);
    // The score has become the high score by the time the ending is shown, before any key is
    // pressed.
    EXPECT_EQ(high_scores[SCORE_SLOT_NORMAL], 1234u);
    trigger_until(SCENE_FINAL_CLEAR);
    trigger_until(SCENE_TITLE);
    EXPECT_EQ(stage_order_index, 0);
}

TEST_F(SceneChain, AnOrderEntryThatIsNoStageIsReportedAndLeadsToTheTitle) {
    set_stage_order({1, 3});
    // Entry 1 holds 3, which names no stage, and 16 lies far beyond the two entries given.
    for (const int entry : {1, 16}) {
        ASSERT_TRUE(boot());
        CaptureStderr();
        start_stage(entry);
        EXPECT_NE(GetCapturedStderr().find("stage order"), std::string::npos);
        EXPECT_EQ(scene, SCENE_TITLE);
        EXPECT_EQ(stage_order_index, 0);
        EXPECT_EQ(quit(), 0);
    }
}

TEST_F(SceneChain, ADemoOfNoStageGivesThePlayersSettingsBack) {
    set_stage_order({7});
    settings = SaveData{.ship = SHIP_YF23J};
    ASSERT_TRUE(boot());
    ASSERT_GT(tick_until_scene(SCENE_STAGE), 0);
    // The demo gets as far as the stage scene, and one tick there finds no stage 7. Its borrowed
    // ship and play mode must be undone on this way out as well.
    tick();
    EXPECT_EQ(scene, SCENE_TITLE);
    EXPECT_EQ(play_mode, PLAY_LIVE);
    EXPECT_EQ(save_data.ship, SHIP_YF23J);
}

TEST_F(SceneChain, AMovieThatCannotBeOpenedIsSkipped) {
    ASSERT_TRUE(boot());
    ending_movie_flag = true;
    start_stage(3);
    // Two ticks are far too few for a movie; the scene is given up and the game moves on to the
    // last picture.
    EXPECT_EQ(tick_until_scene(SCENE_FINAL_CLEAR, 10), 2);
    trigger_until(SCENE_TITLE);
}

TEST_F(SceneChain, AMoviePlaysToItsEndAndTheDisplayComesBack) {
    // At 18 ms a tick this lasts 100 ticks, which is checked below with 5 to spare.
    machine.movie.length_ms = 1800;  // a hundred ticks
    ASSERT_TRUE(boot());
    opening_movie_flag = true;
    ASSERT_GT(tick_until_scene(SCENE_OPENING_MOVIE), 0);
    tick();
    EXPECT_EQ(machine.movie.opened, folder.path() / "op.mpg");
    // The sheets are given up while the movie has the display, and one tick on the title is enough
    // to have them again.
    EXPECT_FALSE(sheets_exist());
    EXPECT_NEAR(tick_until_scene(SCENE_TITLE), 100, 5);
    tick();
    EXPECT_TRUE(sheets_exist());
    EXPECT_TRUE(music_playing);
}

}  // namespace
