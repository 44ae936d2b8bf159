// The shots that several of the final boss's forms, and its pods, have in common.
#include "bosses/final/weapons.h"

#include "bosses/final/final_boss.h"
#include "core/audio/sound.h"
#include "stage/effects/effects.h"
#include "stage/projectiles/bullets.h"
#include "stage/projectiles/chains.h"

void play_launch_sound() { play_sound(SOUND_SLOT_SHOT3, -500); }

void spawn_charge_glow(Vec3 at) { spawn_fireball({.at = at, .frame = 3, .glow = GLOW_GREEN}); }

void spawn_boss_orb(Vec3 at, int heading, int speed) {
    spawn_orb({.at = at, .heading = heading, .speed = speed, .size = 40, .power = 100});
}

void fire_spin_bolt(const BoltOrder& order) {
    spawn_bullet({.type = ACTOR_SPIN_BULLET,
                  .at = order.at,
                  .heading = order.heading,
                  .speed = order.speed,
                  .quarter_speed = true,
                  .every_tick = true,
                  .look = order.look,
                  .body = bullet_body({6, 6, 4}, 80)});
    play_sound(SOUND_SLOT_SHOT0, -1000);
}

void spawn_stream(const StreamOrder& order) {
    ChainLink{spawn}.haloed = true;
    spawn_chain({.at = order.at,
                 .heading = order.heading,
                 .mode = CHAIN_WANDERING,
                 .target = {order.target_x, 200},
                 .body = bullet_body(WEAPON_BOX, order.power)});
}
