// Several bullets from one muzzle.
#pragma once

#include <initializer_list>

#include "stage/projectiles/bullets.h"

// A bullet for each of `turns`, which are added to the order's heading. The flash is left to the caller.
inline void spawn_fan(BulletOrder order, std::initializer_list<int> turns) {
    const int middle = order.heading;
    for (const int turn : turns) {
        order.heading = middle + turn;
        spawn_bullet(order);
    }
}
