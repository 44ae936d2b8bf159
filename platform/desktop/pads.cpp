// Pads and joysticks, through SDL.
#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/controls.h"
#include "platform/desktop/owned.h"

namespace platform {
namespace {

constexpr int MOST_BUTTONS = 32;

struct Pad {
    Owned<SDL_Joystick, SDL_JoystickClose> stick;
    Owned<SDL_GameController, SDL_GameControllerClose> controller;  // if SDL knows its layout

    void open(int index) {
        stick.reset(index < SDL_NumJoysticks() ? SDL_JoystickOpen(index) : nullptr);
        controller.reset(stick && SDL_IsGameController(index) ? SDL_GameControllerOpen(index) : nullptr);
    }

    // Some pads report their d-pad as a hat, others as four buttons.
    bool d_pad(u8 hat_bit, SDL_GameControllerButton button) const {
        if (SDL_JoystickNumHats(stick.get()) > 0) return (SDL_JoystickGetHat(stick.get(), 0) & hat_bit) != 0;
        return controller && SDL_GameControllerGetButton(controller.get(), button);
    }

    u32 axis(int number, bool to_low_end, bool to_high_end) const {
        if (to_low_end != to_high_end) return to_high_end ? PAD_AXIS_MAX : 0;
        return SDL_JoystickGetAxis(stick.get(), number) - SDL_JOYSTICK_AXIS_MIN;
    }

    PadState state() const {
        PadState read = {
            .x = axis(0, d_pad(SDL_HAT_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                      d_pad(SDL_HAT_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)),
            .y = axis(1, d_pad(SDL_HAT_UP, SDL_CONTROLLER_BUTTON_DPAD_UP),
                      d_pad(SDL_HAT_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN)),
        };
        const int count = std::min(SDL_JoystickNumButtons(stick.get()), MOST_BUTTONS);
        for (int button = 0; button < count; ++button) {
            read.buttons |= u32{SDL_JoystickGetButton(stick.get(), button)} << button;
        }
        return read;
    }
};

std::array<Pad, 2> pads;

bool start_joysticks() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
    // Left to update the pads itself, SDL would poll them a thousand times a second while the game is paused.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    // A button held at the start counts, and the window may not have the focus by then.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

}  // namespace

std::optional<PadState> read_pad(int index) {
    if (!start_joysticks()) return std::nullopt;
    Pad& pad = pads.at(index);
    if (!pad.stick || !SDL_JoystickGetAttached(pad.stick.get())) pad.open(index);
    SDL_JoystickUpdate();
    if (!pad.stick || !SDL_JoystickGetAttached(pad.stick.get())) return std::nullopt;
    return pad.state();
}

void close_pads() { pads = {}; }

}  // namespace platform
