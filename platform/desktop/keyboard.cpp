// The keyboard, through SDL. Keys are known by their place, whatever the layout prints on them.
#include <SDL.h>

#include <initializer_list>

#include "platform/controls.h"

namespace platform {
namespace {

// Keys whose codes follow one another.
struct KeyRun {
    // The code of the first key in the list. Each later key's code is one higher than that of the
    // key before it, so in the run from 0x1D, A is 0x1E and S is 0x1F. Adding or removing a key
    // within a run shifts all those after it, and a gap in the codes needs a new run.
    int first_code;
    std::initializer_list<SDL_Scancode> keys;
};

// clang-format off
const KeyRun KEY_RUNS[] = {
    {0x01, {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_4,
            SDL_SCANCODE_5, SDL_SCANCODE_6, SDL_SCANCODE_7, SDL_SCANCODE_8, SDL_SCANCODE_9, SDL_SCANCODE_0,
            SDL_SCANCODE_MINUS, SDL_SCANCODE_EQUALS, SDL_SCANCODE_BACKSPACE}},
    {0x0F, {SDL_SCANCODE_TAB, SDL_SCANCODE_Q, SDL_SCANCODE_W, SDL_SCANCODE_E, SDL_SCANCODE_R, SDL_SCANCODE_T,
            SDL_SCANCODE_Y, SDL_SCANCODE_U, SDL_SCANCODE_I, SDL_SCANCODE_O, SDL_SCANCODE_P,
            SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_RIGHTBRACKET, SDL_SCANCODE_RETURN}},
    {0x1D, {SDL_SCANCODE_LCTRL, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D, SDL_SCANCODE_F,
            SDL_SCANCODE_G, SDL_SCANCODE_H, SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_L,
            SDL_SCANCODE_SEMICOLON, SDL_SCANCODE_APOSTROPHE, SDL_SCANCODE_GRAVE}},
    {0x2A, {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_Z, SDL_SCANCODE_X, SDL_SCANCODE_C,
            SDL_SCANCODE_V, SDL_SCANCODE_B, SDL_SCANCODE_N, SDL_SCANCODE_M, SDL_SCANCODE_COMMA,
            SDL_SCANCODE_PERIOD, SDL_SCANCODE_SLASH, SDL_SCANCODE_RSHIFT}},
    {0x37, {SDL_SCANCODE_KP_MULTIPLY, SDL_SCANCODE_LALT, SDL_SCANCODE_SPACE, SDL_SCANCODE_CAPSLOCK}},
    {0x3B, {SDL_SCANCODE_F1, SDL_SCANCODE_F2, SDL_SCANCODE_F3, SDL_SCANCODE_F4, SDL_SCANCODE_F5,
            SDL_SCANCODE_F6, SDL_SCANCODE_F7, SDL_SCANCODE_F8, SDL_SCANCODE_F9, SDL_SCANCODE_F10,
            SDL_SCANCODE_NUMLOCKCLEAR, SDL_SCANCODE_SCROLLLOCK}},
    {0x47, {SDL_SCANCODE_KP_7, SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_9, SDL_SCANCODE_KP_MINUS,
            SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_PLUS,
            SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_3, SDL_SCANCODE_KP_0,
            SDL_SCANCODE_KP_PERIOD}},
    {0x56, {SDL_SCANCODE_NONUSBACKSLASH, SDL_SCANCODE_F11, SDL_SCANCODE_F12}},
    {0x70, {SDL_SCANCODE_INTERNATIONAL2}},  // kana
    {0x73, {SDL_SCANCODE_INTERNATIONAL1}},  // ro
    {0x79, {SDL_SCANCODE_INTERNATIONAL4}},  // convert
    {0x7B, {SDL_SCANCODE_INTERNATIONAL5}},  // no convert
    {0x7D, {SDL_SCANCODE_INTERNATIONAL3}},  // yen
    {0x9C, {SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_RCTRL}},
    {0xB5, {SDL_SCANCODE_KP_DIVIDE}},
    {0xB7, {SDL_SCANCODE_PRINTSCREEN, SDL_SCANCODE_RALT}},
    {0xC5, {SDL_SCANCODE_PAUSE}},
    {0xC7, {SDL_SCANCODE_HOME, SDL_SCANCODE_UP, SDL_SCANCODE_PAGEUP}},
    {0xCB, {SDL_SCANCODE_LEFT}},
    {0xCD, {SDL_SCANCODE_RIGHT}},
    {0xCF, {SDL_SCANCODE_END, SDL_SCANCODE_DOWN, SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_INSERT,
            SDL_SCANCODE_DELETE}},
    {0xDB, {SDL_SCANCODE_LGUI, SDL_SCANCODE_RGUI, SDL_SCANCODE_APPLICATION}},
};
// clang-format on

// The hot keys are asked for after every actor, so the state is translated only as it changes.
KeyboardState state;

// SDL calls this as an event is added to its queue, so the state follows the keys whether or not
// the event loop ever looks at their events.
int note_key(void*, SDL_Event* event) {
    if (event->type != SDL_KEYDOWN && event->type != SDL_KEYUP) return 0;
    // A key that stands in no run leaves the state as it was.
    for (const KeyRun& run : KEY_RUNS) {
        int code = run.first_code;
        for (const SDL_Scancode key : run.keys) {
            // D is the fourth key of the run from 0x1D, so pressing it sets state[0x20] and
            // letting go clears it. The repeats of a held key only set it again.
            if (key == event->key.keysym.scancode) state[code] = event->type == SDL_KEYDOWN;
            // Counts past keys that do not match too, to keep the code in step with the place in
            // the list.
            ++code;
        }
    }
    // SDL ignores what a watch returns, so the event still reaches the queue.
    return 0;
}

}  // namespace

bool open_keyboard() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    // Removing a watch that is not there does nothing, so opening twice still leaves a single one.
    SDL_DelEventWatch(note_key, nullptr);
    SDL_AddEventWatch(note_key, nullptr);
    return true;
}

// Hands out the state as of the last key event and does not ask SDL for new ones, so it changes
// only as events are pumped. It holds a value even before the keyboard is opened.
std::optional<KeyboardState> read_keyboard() { return state; }

}  // namespace platform
