// Start-up, shut-down, and what they do to the settings file.
#include "core/audio/sound.h"
#include "core/data/program.h"
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "tests/support/running_game.h"

namespace {

namespace fs = std::filesystem;
using platform::headless::Machine;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// boot() starts the program against the simulated machine and quit() shuts it down and returns the
// exit code. The globals outlive both, so a test that starts twice has to clear what it expects to
// be read from the file.
class App : public RunningGame {};

TEST_F(App, AFirstStartWritesTheDefaultsAndTakesItsDifficultyBeforeTheSeeding) {
    ASSERT_TRUE(boot());
    EXPECT_EQ(saved_settings(), SaveData{});
    // This value and the random state below hang on the order of the start-up steps, so moving the
    // draw behind the seeding would show here.
    EXPECT_EQ(difficulty_rate, 101);
    EXPECT_EQ(random_state, 326946u);
    EXPECT_EQ(quit(), 0);
    EXPECT_FALSE(machine.screen.window_open);
}

TEST_F(App, EachFailedStartEndsWithACauseItsOwnMessageAndACodeThatIsNotZero) {
    struct Case {
        const char* cause;
        void (*fault)(Machine&);
        // Left empty where no message box is expected.
        std::string message;
    };
    const Case cases[] = {
        {"display and input", [](Machine& m) { m.level = platform::LEVEL_DISPLAY_MODES; },
         "DirectXがインストールされていないか、バージョンが古過ぎますので、\nブートを停止します。"},
        {"open the window", [](Machine& m) { m.screen.window_refused = true; }},
        {"draw in the window", [](Machine& m) { m.screen.refused = true; }},
        {"display mode", [](Machine& m) { m.screen.mode_refused = true; }},
        {"sound", [](Machine& m) { m.speakers.status = platform::AudioStatus::FAILED; },
         "DirectSoundのセットアップに失敗"},
        {"sound", [](Machine& m) { m.speakers.loads_fail = true; }, "DirectSoundのセットアップに失敗"},
        {"keyboard", [](Machine& m) { m.controls.keyboard_refused = true; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cause);
        // A new machine drops both the fault and the messages of the case before.
        machine = {};
        test.fault(machine);
        CaptureStderr();
        EXPECT_FALSE(boot());
        EXPECT_NE(GetCapturedStderr().find(test.cause), std::string::npos);
        EXPECT_NE(quit(), 0);
        // The count of 0 or 1 makes this a list of no message or of exactly one, so a message
        // shown twice fails too.
        EXPECT_EQ(machine.messages, std::vector(test.message.empty() ? 0 : 1, test.message));
        EXPECT_FALSE(machine.screen.window_open);
    }
}

TEST_F(App, ScoresAndVolumeAreThereAtTheNextStart) {
    ASSERT_TRUE(boot());
    high_scores[2] = 0x123456;
    master_volume = 40;
    quit();
    // Scores are masked only in the file; in memory they are plain numbers.
    EXPECT_EQ(saved_settings().stored_high_scores[2], 0x123456 ^ HIGH_SCORE_MASK);

    // Without this the values would still be there from the first run, and the second start would
    // prove nothing.
    high_scores = {};
    master_volume = 0;
    ASSERT_TRUE(boot());
    EXPECT_EQ(high_scores, (std::array<u32, 8>{0, 0, 0x123456}));
    EXPECT_EQ(master_volume, 40);
}

TEST_F(App, AForeignRecordKeepsItsScoresAndLosesOnlyItsUnusableValues) {
    settings = {.magic = 1, .draw_rate = 0, .game_level = 99, .reserved_6c = 7, .graphics_level = 7};
    ASSERT_TRUE(boot());
    high_scores[0] = 500;
    quit();
    // The draw rate and the level are back at their defaults, while the odd magic, the reserved
    // field and the graphics level stay. The 500 does not reach the record.
    EXPECT_EQ(saved_settings(), (SaveData{.magic = 1, .reserved_6c = 7, .graphics_level = 7}));
}

TEST_F(App, AFileThatCannotBeReadIsLeftAlone) {
    // A link to itself cannot be opened even by root, yet a rename could replace it.
    fs::create_symlink(settings_path(), settings_path());
    CaptureStderr();
    EXPECT_TRUE(boot());
    EXPECT_EQ(quit(), 0);
    const std::string errors = GetCapturedStderr();
    EXPECT_NE(errors.find("cannot read " + settings_path().string()), std::string::npos);
    // No complaint about writing means that quitting did not even try to save.
    EXPECT_EQ(errors.find("cannot write"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(settings_path()));
}

TEST_F(App, AFailedSaveIsReported) {
    ASSERT_TRUE(boot());
    // Changed only after a good start, so that it is the save alone that meets a folder that does
    // not exist.
    program_folder /= "gone";
    CaptureStderr();
    EXPECT_EQ(quit(), 0);
    EXPECT_NE(GetCapturedStderr().find("cannot write " + program_folder.string()), std::string::npos);
}

TEST_F(App, QuittingOnTheTitleOrInTheDemoSavesThePlayersOwnSettings) {
    settings = {.translucency_off = 1,
                .display_cycle = 6,
                .ship = 2,
                .effect_flags = 2,
                .graphics_level = 1,
                .option_e = 0};
    for (const Scene last : {SCENE_TITLE, SCENE_STAGE}) {
        ASSERT_TRUE(boot());
        ASSERT_GT(tick_until_scene(last), 0);
        tick(4);
        // The player chose 1, so a 0 shows that other settings are in force. Saving save_data as
        // it stands here would lose the player's own.
        ASSERT_EQ(save_data.translucency_off, 0);
        quit();
        EXPECT_EQ(saved_settings(), *settings) << "in scene " << +last;
    }
}

}  // namespace
