// The joystick's force-feedback effects.
#pragma once

enum FfEffect {
    FF_SAW_EAST = 0,
    FF_SAW_WEST = 1,
    FF_SAW_SPARE = 2,  // never created
    FF_SINE_EAST = 3,
    FF_SINE_NORTH = 4,
    FF_SINE_SOFT_EAST = 6,
    FF_SINE_SOFT_NORTH = 7,
};

// Takes the first force-feedback joystick, if the settings want one. It never stops the start.
void init_force_feedback();
void release_force_feedback();

void start_force_feedback(FfEffect effect);
void stop_force_feedback(FfEffect effect);

// The jolt of a hit or a large explosion.
inline void rumble() {
    start_force_feedback(FF_SINE_EAST);
    start_force_feedback(FF_SINE_NORTH);
}
