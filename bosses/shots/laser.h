// Laser bolts, which fly out of the depth at the player, and the twin guns that fire them.
#pragma once

#include "core/audio/sound.h"
#include "core/data/maths.h"

struct LaserGun {
    Vec3 muzzle;         // relative to the current actor
    Vec3 glow = muzzle;  // where it shines while it charges
    int power;
    SoundSlot sound;
    int volume;
    int pan = 0;
};

// Update number `clock` of a burst: both guns charge, then they fire in turn, then they fall silent.
void run_laser_burst(int clock, const LaserGun& right, const LaserGun& left);
