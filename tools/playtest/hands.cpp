// The hands on the keyboard: they pass the screens, and hold what the pilot asks for in a stage.
#include "tools/playtest/hands.h"

#include <array>
#include <utility>

#include "core/data/scene.h"
#include "core/data/stage_state.h"
#include "core/input/input.h"

namespace {

using enum platform::Key;
using platform::KeyboardState;

constexpr int UPDATES_BEFORE_PRESSING = 30;  // long enough for a screen to fade in and be photographed

// By AssignAction.
constexpr std::array<std::pair<InputBit, platform::Key>, 8> DEFAULT_KEYS = {{
    {INPUT_UP, KEY_UP},
    {INPUT_DOWN, KEY_DOWN},
    {INPUT_RIGHT, KEY_RIGHT},
    {INPUT_LEFT, KEY_LEFT},
    {INPUT_A, KEY_SPACE},
    {INPUT_B, KEY_LEFT_CTRL},
    {INPUT_C, KEY_X},
    {INPUT_D, KEY_C},
}};

KeyboardState keys_for(u16 input) {
    KeyboardState keys;
    for (int action = ASSIGN_UP; action <= ASSIGN_D; ++action) {
        const auto [bit, key] = DEFAULT_KEYS[action];
        if (input & bit) keys.set(save_data.key_choice[action] != 0 ? save_data.key_code[action] : +key);
    }
    return keys;
}

// Screens take the trigger on its release, so it is tapped.
KeyboardState pass_screen(int start) {
    const bool tapping = scene != SCENE_LOGO && scene_tick >= UPDATES_BEFORE_PRESSING && scene_tick % 4 >= 2;
    KeyboardState keys = keys_for(tapping ? INPUT_A : 0);
    if (scene == SCENE_MENU && start != 0) keys.set(start == 1 ? KEY_F5 : KEY_F6);
    return keys;
}

// The director looks at F5 when play resumes from a pause.
KeyboardState switch_invulnerability_on() {
    KeyboardState keys;
    keys[KEY_ESCAPE] = pause_latch == PAUSE_ARMED || pause_latch == PAUSE_WAITING;
    keys[KEY_F5] = true;
    return keys;
}

}  // namespace

KeyboardState keys_to_hold(Pilot& pilot, const Options& options) {
    if (scene != SCENE_STAGE) return pass_screen(options.start);
    if (scene_tick == 0 || stage_number == STAGE_ORDER_ENDING) return {};
    if (options.invulnerable && !debug_invulnerable) return switch_invulnerability_on();
    return keys_for(pilot.fly());
}
