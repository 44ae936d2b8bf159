// A joystick's force feedback.
#pragma once

namespace platform {

constexpr int FORCE_EFFECT_COUNT = 16;
constexpr int FULL_FORCE = 10000;

enum class Waveform { SINE, SAWTOOTH_DOWN };

// Times are in microseconds, forces and the gain in parts of FULL_FORCE.
struct ForceEffect {
    Waveform waveform;
    int direction;  // hundredths of a degree, clockwise from north
    int duration;
    int gain;
    int magnitude;
    int period;
    int attack_level = 0, attack_time = 0;
    int fade_level = 0, fade_time = 0;
};

// FAILED: the device refused it, and last_error() says why.
enum class EffectCreation { CREATED, UNSUPPORTED, FAILED };

// Takes the first attached joystick that has force feedback, and turns its centring spring off.
bool open_force_device();
// Takes its effects with it.
void close_force_device();

EffectCreation create_force_effect(int number, const ForceEffect& effect);
bool start_force_effect(int number);
bool stop_force_effect(int number);
// After a start or a stop has failed.
void reacquire_force_device();

}  // namespace platform
