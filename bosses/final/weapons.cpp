// The shots that several of the final boss's forms, and its pods, have in common.
#include "bosses/final/weapons.h"

#include "bosses/final/final_boss.h"
#include "stage/effects/effects.h"
#include "stage/projectiles/bullets.h"
#include "stage/projectiles/chains.h"

void spawn_charge_glow(Vec3 at) { spawn_fireball({.at = at, .frame = 3, .glow = GLOW_GREEN}); }

void spawn_boss_orb(Vec3 at, int heading, int speed) {
    spawn_orb({.at = at, .heading = heading, .speed = speed, .size = 40, .power = 100});
}

void spawn_stream(const StreamOrder& order) {
    ChainLink{spawn}.haloed = true;
    spawn_chain({.at = order.at,
                 .heading = order.heading,
                 .mode = CHAIN_WANDERING,
                 .target = {order.target_x, 200},
                 .body = bullet_body(carried_box(), order.power)});
}
