// The game's one random generator. Recorded games stay in step only while every draw comes in the same
// order, and C++ does not order operands or arguments: take one draw a statement.
#pragma once

#include "platform/types.h"

constexpr u32 RANDOM_FACTOR = 214013;
constexpr u32 RANDOM_TERM = 2531011;

inline u32 random_state = 1;

inline void seed_random(u32 seed) { random_state = seed; }

// 0..32767.
inline int next_random() {
    random_state = random_state * RANDOM_FACTOR + RANDOM_TERM;
    return static_cast<int>(random_state >> 16 & 0x7FFF);
}

// 0..count - 1, as the remainder of one draw.
inline int random_below(int count) { return next_random() % count; }

inline bool one_in(int count) { return random_below(count) == 0; }
