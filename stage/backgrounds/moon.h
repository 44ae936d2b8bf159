// The last stage's route, which the final boss drives and follows through stage_progress.
#pragma once

#include "core/data/stage_state.h"

// The boss starts those marked; each of the others follows by itself.
enum MoonPhase : s32 {
    MOON_CRUISE = 0,
    MOON_DESCENT = 1,  // the boss
    MOON_WEAVING = 2,
    MOON_LEVELLING = 3,  // the boss
    MOON_CHASE = 4,
    MOON_TURN_RIGHT = 5,
    MOON_TURN_LEFT = 6,
    MOON_SPIN = 8,  // the boss; it goes on until moon_spin_may_end
    MOON_UNWINDING = 9,
    MOON_PULL_UP = 10,
    MOON_ASCENT = 11,
    MOON_IN_SPACE = 12,
    MOON_TURN_BACK = 13,
    MOON_TURN_BACK_EASING = 14,
    MOON_TUNNEL_MOUTH = 15,
    MOON_TUNNEL = 16,
    MOON_TUNNEL_EXIT = 17,  // the boss
};

// 1 or 0. The phases after the spin use the same register as their clock.
inline constexpr s32& moon_spin_may_end = stage_vars[13];
inline constexpr s32& distance_from_moon = stage_vars[13];  // in space

// The parts of the background.
void place_stars();
void draw_moon_landscape();
void approach_tunnel();
void fly_through_tunnel();
void leave_tunnel();
