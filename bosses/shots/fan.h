// Several bullets from one muzzle.
#pragma once

#include <initializer_list>

#include "stage/effects/effects.h"
#include "stage/motion.h"
#include "stage/projectiles/bullets.h"

// A bullet for each of `turns`, which are added to the order's heading. The flash is left to the caller.
inline void spawn_fan(BulletOrder order, std::initializer_list<int> turns) {
    const int middle = order.heading;
    for (const int turn : turns) {
        order.heading = middle + turn;
        spawn_bullet(order);
    }
}

// Sixteen pellets and their flash. One draw turns the ring.
inline void fire_pellet_ring(Vec3 from, int speed, const Body& body) {
    constexpr int GAP = HEADING_COUNT / 16;
    for (int heading = random_below(GAP); heading < HEADING_COUNT; heading += GAP) {
        spawn_bullet({.at = from,
                      .heading = heading,
                      .speed = speed,
                      .quarter_speed = true,
                      .look = LOOK_PELLET,
                      .body = body});
    }
    spawn_muzzle_flash();
}
