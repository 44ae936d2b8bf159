// The joystick's force-feedback effects.
#include "core/input/force_feedback.h"

#include <array>
#include <bitset>
#include <string>
#include <utility>

#include "core/data/ending.h"
#include "core/data/save_data.h"
#include "platform/force_device.h"
#include "platform/system.h"

namespace {

using platform::ForceEffect;

// Hundredths of a degree, clockwise from north: EAST is 90 degrees and WEST is 270.
enum Direction { NORTH = 0, EAST = 9000, WEST = 27000 };

// The period equals the duration, so the falling sawtooth runs through once: a single jolt that
// dies away, not a vibration.
constexpr ForceEffect kick(Direction direction) {
    return {.waveform = platform::Waveform::SAWTOOTH_DOWN,
            .direction = direction,
            .duration = 40000,
            .gain = 5000,
            .magnitude = 10000,
            .period = 40000};
}

// The swing starts at attack_level, settles to magnitude within the first 100000, and fades to
// nothing over the last 200000. The effects below pass a starting level above the magnitude, such
// as 5000 against 3333, so they are strongest at the start.
constexpr ForceEffect shake(Direction direction, int magnitude, int attack_level) {
    return {.waveform = platform::Waveform::SINE,
            .direction = direction,
            .duration = 500000,
            .gain = 10000,
            .magnitude = magnitude,
            .period = 80000,
            .attack_level = attack_level,
            .attack_time = 100000,
            .fade_level = 0,
            .fade_time = 200000};
}

// The number beside each effect is also its bit in `created`.
constexpr std::array<std::pair<FfEffect, ForceEffect>, 6> EFFECTS = {{
    {FF_SAW_EAST, kick(EAST)},
    {FF_SAW_WEST, kick(WEST)},
    {FF_SINE_EAST, shake(EAST, 3333, 5000)},
    {FF_SINE_NORTH, shake(NORTH, 3333, 5000)},
    {FF_SINE_SOFT_EAST, shake(EAST, 2000, 2500)},
    {FF_SINE_SOFT_NORTH, shake(NORTH, 2000, 2500)},
}};

// A bit is set only while the stick holds that effect, so a start or stop of any other number does
// nothing.
std::bitset<platform::FORCE_EFFECT_COUNT> created;

// The device may have been taken away while another window had the focus.
void command_effect(bool (*command)(int), FfEffect effect) {
    // The command itself comes last in this test, so it is not sent for an effect that was not
    // created or while the setting is off. Only its failure leads on to the single retry, whose
    // result is ignored.
    if (!created[effect] || save_data.force_feedback == 0 || command(effect)) return;
    platform::reacquire_force_device();
    command(effect);
}

}  // namespace

// An effect that the stick will not take is left out, and the game goes on with the others.
void init_force_feedback() {
    if (save_data.force_feedback == 0 || !platform::open_force_device()) return;
    for (const auto& [number, effect] : EFFECTS) {
        const platform::EffectCreation result = platform::create_force_effect(number, effect);
        created[number] = result == platform::EffectCreation::CREATED;
        if (created[number]) continue;
        // Only FAILED has a system error to ask for.
        const std::string reason =
            result == platform::EffectCreation::FAILED ? platform::last_error() : "the stick cannot play it";
        report_warning("force-feedback effect " + std::to_string(number) + " is left out: " + reason);
    }
}

// With the bits cleared, a later start or stop returns before it reaches the closed device.
void release_force_feedback() {
    platform::close_force_device();
    created.reset();
}

void start_force_feedback(FfEffect effect) { command_effect(platform::start_force_effect, effect); }
void stop_force_feedback(FfEffect effect) { command_effect(platform::stop_force_effect, effect); }
