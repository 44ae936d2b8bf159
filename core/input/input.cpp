// Keyboard and joystick, folded into one word a tick.
#include "core/input/input.h"

#include <algorithm>
#include <array>

#include "core/data/ending.h"
#include "core/data/run_state.h"
#include "core/data/save_data.h"
#include "core/data/scene.h"
#include "core/input/force_feedback.h"
#include "core/input/replay.h"
#include "platform/controls.h"

namespace {

using enum platform::Key;

// Fills the unused places of `default_keys`. It has to be skipped when the keys are tested, or key
// number 0 would count for every action with fewer than four defaults.
constexpr platform::Key NO_KEY{};

struct Binding {
    InputBit bit;
    std::array<platform::Key, 4> default_keys;
};

// By AssignAction.
constexpr std::array<Binding, 8> BINDINGS = {{
    {INPUT_UP, {KEY_UP, KEY_PAD_8}},
    {INPUT_DOWN, {KEY_DOWN, KEY_PAD_2, KEY_PAD_5}},
    {INPUT_RIGHT, {KEY_RIGHT, KEY_PAD_6}},
    {INPUT_LEFT, {KEY_LEFT, KEY_PAD_4}},
    {INPUT_A, {KEY_SPACE, KEY_Z}},
    {INPUT_B, {KEY_RIGHT_CTRL, KEY_LEFT_CTRL, KEY_RIGHT_SHIFT, KEY_LEFT_SHIFT}},
    {INPUT_C, {KEY_X}},
    {INPUT_D, {KEY_C}},
}};

constexpr u32 BUTTONS_1_AND_2 = 0x03;
// Shifted left by the action's index from A: 0x11 for A, then 0x22 for B, which is buttons 2 and
// 6.
constexpr u32 BUTTONS_1_AND_5 = 0x11;  // A's; each further action has the next two
constexpr u32 BUTTONS_1_TO_6 = 0x3F;

// Outlives the tick: when the keyboard cannot be read, the last good reading stands.
platform::KeyboardState key_state;
std::optional<int> joystick_id;
platform::PadState joystick_centre;

void read_keyboard_state() {
    std::optional<platform::KeyboardState> keys = platform::read_keyboard();
    // A failed reading gets one reopening and one more try within the same tick.
    if (!keys && platform::open_keyboard()) keys = platform::read_keyboard();
    if (keys) key_state = *keys;
}

// A key that the player has chosen replaces all the defaults of its action. Without a choice, any
// one of the defaults is enough.
bool action_key_down(int action) {
    if (save_data.key_choice[action] != 0) return key_state[static_cast<u8>(save_data.key_code[action])];
    return std::ranges::any_of(BINDINGS[action].default_keys,
                               [](platform::Key key) { return key != NO_KEY && key_state[key]; });
}

u16 keyboard_input() {
    u16 word = 0;
    for (int action = ASSIGN_UP; action <= ASSIGN_D; ++action) {
        if (action_key_down(action)) word |= BINDINGS[action].bit;
    }
    // These three keys are fixed, and no choice in the settings moves them.
    if (key_state[KEY_F12]) word |= INPUT_ABORT;
    if (key_state[KEY_ESCAPE]) word |= INPUT_ESCAPE;
    if (key_state[KEY_HOME]) word |= INPUT_HOME;
    return word;
}

std::optional<platform::PadState> read_joystick() {
    return joystick_id ? platform::read_pad(*joystick_id) : std::nullopt;
}

// The dead zone is a fifth of the centre to either side. With a centre of 30000 it is 6000, so
// only a position above 36000 or below 24000 counts. It cannot exceed the centre, so the unsigned
// subtraction does not wrap.
u16 axis_input(u32 position, u32 centre, InputBit below, InputBit above) {
    const u32 dead_zone = centre / 5;
    if (position > centre + dead_zone) return above;
    return position < centre - dead_zone ? below : 0;
}

u16 joystick_input() {
    const std::optional<platform::PadState> pad = read_joystick();
    if (!pad) return 0;
    u16 word = axis_input(pad->x, joystick_centre.x, INPUT_LEFT, INPUT_RIGHT) |
               axis_input(pad->y, joystick_centre.y, INPUT_UP, INPUT_DOWN);
    for (int button = 0; button < std::ssize(save_data.button_choice); ++button) {
        const bool assigned = save_data.button_choice[button] != 0;
        // A button choice replaces both default buttons of the action.
        const u32 mask = assigned ? save_data.button_mask[button] : BUTTONS_1_AND_5 << button;
        if (pad->buttons & mask) word |= BINDINGS[ASSIGN_A + button].bit;
    }
    return word;
}

// Needs the `key_state` of this tick. The key for A follows the player's own choice, but on the
// joystick any of the first six buttons will do, however they are assigned.
bool player_interrupts_replay() {
    const std::optional<platform::PadState> pad = read_joystick();
    return action_key_down(ASSIGN_A) || key_state[KEY_F12] || (pad && (pad->buttons & BUTTONS_1_TO_6));
}

}  // namespace

// Asks the device afresh and leaves `key_state` alone. A failed reading counts as not held.
bool key_held(platform::Key key) {
    const std::optional<platform::KeyboardState> keys = platform::read_keyboard();
    return keys && (*keys)[key];
}

void find_joystick() {
    // Forgotten first, so that no old number remains when neither joystick answers.
    joystick_id.reset();
    for (const int id : {0, 1}) {
        const std::optional<platform::PadState> pad = platform::read_pad(id);
        if (!pad) continue;
        joystick_id = id;
        // Without button 1 or 2 the resting place is not trusted, and the default centre of
        // PadState is taken.
        joystick_centre = pad->buttons & BUTTONS_1_AND_2 ? *pad : platform::PadState{};
        return;
    }
}

// Only the keyboard is essential. Force feedback may fail without stopping the start.
bool init_input() {
    if (!platform::open_keyboard()) {
        report_platform_failure("cannot read the keyboard");
        return false;
    }
    init_force_feedback();
    return true;
}

void release_input() {
    release_force_feedback();
    platform::close_pads();
    joystick_id.reset();
    // No key may still seem to be down after the release.
    key_state.reset();
}

void read_input() {
    // Read even during a replay, because the test for an interruption looks at `key_state`.
    read_keyboard_state();
    // Replay and recording apply to the stage alone. Every other scene takes live input, whatever
    // `play_mode` says.
    const PlayMode mode = scene == SCENE_STAGE ? play_mode : PLAY_LIVE;
    if (mode == PLAY_REPLAY || mode == PLAY_ATTRACT_DEMO) {
        input_word = next_replay_input();
        // The player's own input adds nothing to the recorded word but the abort bit.
        if (player_interrupts_replay()) input_word |= INPUT_ABORT;
        return;
    }
    input_word = keyboard_input() | joystick_input();
    if (mode == PLAY_RECORD) record_replay_input(input_word);
}
