// A joystick's force feedback, through SDL.
#include "platform/force_device.h"

#include <SDL.h>

#include <map>

#include "platform/desktop/owned.h"
#include "platform/types.h"

namespace platform {
namespace {

// Plays the game's effects on the first force feedback device that opens. An effect is translated
// into SDL's units and uploaded when it is created, and is then started and stopped by the game's
// own number, which effect_ids turns into SDL's. Creating needs an open device, and starting or
// stopping needs a number created since then.
Owned<SDL_Haptic, SDL_HapticClose> device;
std::map<int, int> effect_ids;  // by the game's number

// Drops the fraction: 1500999 microseconds become 1500 ms, and anything under 1000 becomes 0.
u16 in_ms(int microseconds) { return static_cast<u16>(microseconds / 1000); }

// SDL has no gain for a single effect, so it goes into the forces.
s16 scaled(int force, int gain) {
    // Multiplies before it divides, to keep precision in whole numbers. Full force at full gain
    // gives 32767, and half force at half gain about a quarter of that.
    return static_cast<s16>(force * gain / FULL_FORCE * SDL_MAX_SINT16 / FULL_FORCE);
}

SDL_HapticEffect translate(const ForceEffect& effect) {
    // Whatever is not a sine is played as a falling sawtooth.
    const u16 type = effect.waveform == Waveform::SINE ? SDL_HAPTIC_SINE : SDL_HAPTIC_SAWTOOTHDOWN;
    return {.periodic = {
                .type = type,
                .direction = {.type = SDL_HAPTIC_POLAR, .dir = {effect.direction}},
                .length = in_ms(effect.duration),
                .period = in_ms(effect.period),
                .magnitude = scaled(effect.magnitude, effect.gain),
                .attack_length = in_ms(effect.attack_time),
                .attack_level = static_cast<u16>(scaled(effect.attack_level, effect.gain)),
                .fade_length = in_ms(effect.fade_time),
                .fade_level = static_cast<u16>(scaled(effect.fade_level, effect.gain)),
            }};
}

}  // namespace

bool open_force_device() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
    for (int index = 0; index < SDL_NumHaptics() && !device; ++index) device.reset(SDL_HapticOpen(index));
    const bool has_spring = device && (SDL_HapticQuery(device.get()) & SDL_HAPTIC_AUTOCENTER) != 0;
    // The device's own centring would pull against the effects, so one that has it but cannot turn
    // it off is given up.
    if (has_spring && SDL_HapticSetAutocenter(device.get(), 0) != 0) device.reset();
    return device != nullptr;
}

void close_force_device() {
    // SDL destroys a device's effects as it closes it, so their ids mean nothing afterwards.
    effect_ids.clear();
    device.reset();
}

EffectCreation create_force_effect(int number, const ForceEffect& effect) {
    SDL_HapticEffect translated = translate(effect);
    // Asked first, so that the caller can tell an effect the device can never play from one that
    // failed to upload.
    if (SDL_HapticEffectSupported(device.get(), &translated) != SDL_TRUE) return EffectCreation::UNSUPPORTED;
    const int id = SDL_HapticNewEffect(device.get(), &translated);
    if (id < 0) return EffectCreation::FAILED;
    effect_ids[number] = id;
    return EffectCreation::CREATED;
}

bool start_force_effect(int number) {
    // Runs the effect once. A number that was never created makes at() throw.
    return SDL_HapticRunEffect(device.get(), effect_ids.at(number), 1) == 0;
}
bool stop_force_effect(int number) { return SDL_HapticStopEffect(device.get(), effect_ids.at(number)) == 0; }

// Here the device stays the game's own while another window has the focus.
void reacquire_force_device() {}

}  // namespace platform
