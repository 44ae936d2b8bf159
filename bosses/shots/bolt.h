// The heavy bolt of the boss in orbit and of the final boss.
#pragma once

#include "core/audio/sound.h"
#include "stage/projectiles/bullets.h"

struct BoltOrder {
    Vec3 at = muzzle();
    int heading;
    int speed;  // in quarter units
    bool every_tick = false;
    BulletLook look = LOOK_HALOED_BOLT;
};

// With its sound; its flash is left to the caller.
inline void fire_bolt(const BoltOrder& order) {
    spawn_bullet({.type = ACTOR_SPIN_BULLET,
                  .at = order.at,
                  .heading = order.heading,
                  .speed = order.speed,
                  .quarter_speed = true,
                  .every_tick = order.every_tick,
                  .look = order.look,
                  .body = bullet_body({6, 6, 4}, 80)});
    play_sound(SOUND_SLOT_SHOT0, -1000);
}
