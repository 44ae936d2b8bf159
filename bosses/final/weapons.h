// The shots that several of the final boss's forms, and its pods, have in common.
#pragma once

#include "bosses/boss.h"
#include "stage/motion.h"

void spawn_charge_glow(Vec3 at);
// Its flash is left to the caller.
void spawn_boss_orb(Vec3 at, int heading, int speed);

// A crackling stream that bends toward `target_x`, below the screen.
struct StreamOrder {
    Vec3 at;
    int heading;
    s32 target_x;
    int power;
};
void spawn_stream(const StreamOrder& order);
