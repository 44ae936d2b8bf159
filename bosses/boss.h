// What the life of every boss is made of: its entry, its hits, its time limit and its end.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "stage/motion.h"
#include "stage/projectiles/body.h"

// A dying boss counts its updates here. A kill and a time-out both start it from 0.
struct Death {
    Actor& self;
    u16& clock = self.w2;
};

// Starts the boss's death when the stage's clock shows exactly `time_left`.
void time_out_at(int time_left);

enum class Fate {
    ALIVE,
    KILLED,  // in this very update
    DYING,
};
// Takes this update's hit, unless the actor is dying already.
Fate take_hits(s32 points);

// Removes the boss and clears the stage. A boss battle goes on to its next boss instead.
void end_boss_fight();

// For the timetables of attacks.
constexpr bool is_one_of(int clock, std::initializer_list<int> moments) {
    return std::ranges::find(moments, clock) != moments.end();
}

// Most weapons come in mirrored pairs. Multiply an x offset by the flank.
enum Flank { LEFT = -1, RIGHT = 1 };
// A right-hand gun's heading, as the gun on `flank` has it.
constexpr u8 heading_on(Flank flank, int heading) { return wrap_heading(heading * flank); }

// One draw: at most four steps to either side.
inline u8 roll_heading_near(int heading) { return wrap_heading(heading - 4 + random_below(9)); }

// A point relative to the current actor.
inline Vec3 offset_by(s32 right, s32 down, s32 away = 0) { return cur.position() + Vec3{right, down, away}; }

// The fireball at the mouth of a gun that is charging or has just fired.
void spawn_gun_glow(Vec3 at);
// One draw: any of the three machine-gun sounds.
void play_gun_rattle(int pan);
// Of a missile, a pod or a volley.
void play_launch_sound(int pan = 0);
