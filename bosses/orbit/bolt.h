// The bolt that both the core and its armour fire.
#pragma once

#include "core/audio/sound.h"
#include "stage/effects/effects.h"
#include "stage/projectiles/bullets.h"

inline void fire_orbit_bolt(Vec3 from, int heading, int speed) {
    spawn_bullet({.type = ACTOR_SPIN_BULLET,
                  .at = from,
                  .heading = heading,
                  .speed = speed,
                  .quarter_speed = true,
                  .body = bullet_body({6, 6, 4}, 80)});
    spawn_muzzle_flash();
    play_sound(SOUND_SLOT_SHOT0, -1000);
}
