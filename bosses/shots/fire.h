// Fire that hurts and can be shot out: single flames, and the flare bombs that whirl them about.
#pragma once

#include "core/data/maths.h"

struct FireOrder {
    Vec3 at;
    int heading;
    int speed = 4;  // thirds of a unit; it speeds up
    int life;       // updates
};
void spawn_fire_particle(const FireOrder& order);

enum FlarePace : s32 { FLARE_SLOW, FLARE_FAST };
void spawn_flare_bomb(Vec3 at, int heading, FlarePace pace);
