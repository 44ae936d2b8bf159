// The input word from keys, pads and replays; force feedback.
#include "core/input/input.h"

#include "core/data/run_state.h"
#include "core/input/force_feedback.h"
#include "core/input/replay.h"
#include "tests/support/running_game.h"

namespace {

using enum platform::Key;
using platform::EffectCreation;
using platform::PadState;

// Sets keys, pads or a force stick on the headless machine, lets the game read them, and checks
// the input word or the effects that were started. Input's helpers change one device and read at
// once, so what an earlier call set on the other device still counts. Pads and sticks are put in
// place before boot(), where the centre is taken and the effects are created. The replay test also
// moves through record and replay by setting the globals that read_input() works from.
class Input : public RunningGame {
protected:
    static int word() {
        read_input();
        return input_word;
    }
    int word_with(platform::Key key) {
        // A fresh KeyboardState replaces the old one, so exactly one key is down and earlier calls
        // leave none behind.
        machine.controls.keys = platform::KeyboardState().set(key);
        return word();
    }
    int word_with(PadState pad, int index = 0) {
        // The whole pad is replaced: a field that the caller leaves out goes back to its default,
        // which steers nowhere.
        machine.controls.pads[index] = pad;
        return word();
    }
};

TEST_F(Input, AnAssignedKeyReplacesItsActionsDefaultsAndNoOthers) {
    ASSERT_TRUE(boot());
    const std::pair<platform::Key, int> defaults[] = {
        {KEY_PAD_6, 0x001},  {KEY_LEFT, 0x002},       {KEY_UP, 0x004},  {KEY_PAD_5, 0x008},
        {KEY_Z, 0x010},      {KEY_LEFT_SHIFT, 0x020}, {KEY_F12, 0x040}, {KEY_HOME, 0x080},
        {KEY_ESCAPE, 0x100}, {KEY_X, 0x400},          {KEY_C, 0x800}};
    for (const auto& [key, bit] : defaults) EXPECT_EQ(word_with(key), bit) << +key;

    save_data.key_choice[ASSIGN_A] = 24;
    save_data.key_code[ASSIGN_A] = KEY_X;
    EXPECT_EQ(word_with(KEY_SPACE), 0);
    // X keeps its default action beside the assigned one, so a single key sets two bits.
    EXPECT_EQ(word_with(KEY_X), INPUT_A | INPUT_C);
}

TEST_F(Input, AFailedKeyboardReadIsTriedOnceMoreAndThenKeepsTheOldKeys) {
    ASSERT_TRUE(boot());
    machine.controls.keyboard_reads_to_fail = 1;
    EXPECT_EQ(word_with(KEY_UP), INPUT_UP);
    // Two failures use up both tries of one read, so the word still shows Up although Down is
    // held.
    machine.controls.keyboard_reads_to_fail = 2;
    EXPECT_EQ(word_with(KEY_DOWN), INPUT_UP);
}

TEST_F(Input, ThePadHasADeadZoneOfAFifthAndAssignableButtons) {
    machine.controls.pads[0].emplace();
    ASSERT_TRUE(boot());
    // Measured from a centre of 32767, both axes are off by 6553 here, which is a fifth rounded
    // down and still counts as rest. One step more, 6554, steers.
    EXPECT_EQ(word_with({.x = 39320, .y = 26214}), 0);
    EXPECT_EQ(word_with({.x = 39321, .y = 26213}), INPUT_RIGHT | INPUT_UP);
    EXPECT_EQ(word_with({.buttons = 0x90}), INPUT_A | INPUT_D);

    save_data.button_choice[1] = 7;
    save_data.button_mask[1] = 0x40;
    EXPECT_EQ(word_with({.buttons = 0x02}), 0);
    // Mask 0x40 now serves B and still serves C, while B's former button 0x02 gives nothing.
    EXPECT_EQ(word_with({.buttons = 0x40}), INPUT_B | INPUT_C);
}

TEST_F(Input, AButtonHeldAtTheStartMakesTheSticksPlaceItsCentre) {
    // The pad must be held like this before boot(), as the centre of 10000 is taken there.
    // Afterwards 32767, the usual centre, lies far to the right.
    machine.controls.pads[1] = {.x = 10000, .buttons = 0x02};
    ASSERT_TRUE(boot());
    EXPECT_EQ(word_with({.x = 10000}, 1), 0);
    EXPECT_EQ(word_with({.x = 32767}, 1), INPUT_RIGHT);
    machine.controls.pads[1].reset();
    EXPECT_EQ(word(), 0) << "a pad that is pulled out steers nowhere";
}

TEST_F(Input, AReplayJoinsThePairsWordsStopsAtItsEndAndHeedsOnlyTheTriggers) {
    machine.controls.pads[0].emplace();
    ASSERT_TRUE(boot());
    scene = SCENE_STAGE;
    play_mode = PLAY_RECORD;
    // Room is left for two words only. The third key is dropped and the cursor stays at the end,
    // so going back by two finds Up again.
    replay_cursor = replay_buffer.size() - 2;
    for (const platform::Key key : {KEY_UP, KEY_LEFT, KEY_DOWN}) word_with(key);

    play_mode = PLAY_REPLAY;
    replay_cursor -= 2;
    EXPECT_EQ(word_with(KEY_RIGHT), INPUT_UP);
    tick_phase = 1;
    // In the second tick of a pair the recorded Left is joined to the Up of the first. The Right
    // key that is really held has no effect.
    EXPECT_EQ(word(), INPUT_UP | INPUT_LEFT);
    EXPECT_EQ(word_with({.buttons = 0x40}), 0);
    EXPECT_EQ(word_with({.buttons = 0x04}), INPUT_ABORT);
    // The pad is put back to rest so that Space alone has to cause the abort.
    machine.controls.pads[0].emplace();
    EXPECT_EQ(word_with(KEY_SPACE), INPUT_ABORT);
}

class ForceFeedback : public RunningGame {
protected:
    platform::headless::ForceStick& stick = machine.force_stick;

    ForceFeedback() {
        // Settings and stick have to be ready before boot(), which the tests call themselves.
        settings = {.force_feedback = 1};
        stick.attached = true;
    }
};

TEST_F(ForceFeedback, PlaysOnlyTheEffectsThatExistAndTakesTheDeviceBackWhenItMust) {
    stick.refusals[FF_SINE_EAST] = EffectCreation::UNSUPPORTED;
    ASSERT_TRUE(boot());
    EXPECT_EQ(stick.effects.size(), 5u);
    // The device is lost here, yet North is started below, so it must have been acquired again in
    // between. The start of FF_SAW_SPARE leaves no entry, and neither does the refused East.
    stick.acquired = false;
    start_force_feedback(FF_SAW_SPARE);
    rumble();
    EXPECT_EQ(stick.started, std::vector<int>{FF_SINE_NORTH});
}

TEST_F(ForceFeedback, AnEffectTheStickRefusesIsLeftOutWithAWordAndTheGameGoesOn) {
    stick.refusals[FF_SINE_NORTH] = EffectCreation::FAILED;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(boot());
    const std::string said = testing::internal::GetCapturedStderr();
    // FAILED is reported on stderr under the effect's number, and the other five effects are still
    // created.
    EXPECT_NE(said.find("effect 4 is left out: the headless machine was told to refuse"), std::string::npos)
        << said;
    EXPECT_EQ(stick.effects.size(), 5u);
    rumble();
    EXPECT_EQ(stick.started, std::vector<int>{FF_SINE_EAST});
    EXPECT_EQ(quit(), 0);
}

TEST_F(ForceFeedback, AMissingOrUnwantedStickIsNoFailure) {
    stick.attached = false;
    EXPECT_TRUE(boot());
    stick.attached = true;
    // Default settings do not ask for force feedback, so the attached stick must stay unused.
    settings = SaveData{};
    EXPECT_TRUE(boot());
    rumble();
    EXPECT_TRUE(stick.started.empty());
}

}  // namespace
