// The missile bay and the side cannons, which the flagship uses in both its forms.
#include "bosses/ocean/flagship.h"
#include "bosses/shots/fan.h"
#include "core/audio/sound.h"
#include "stage/effects/effects.h"
#include "stage/motion.h"
#include "stage/projectiles/missiles.h"

namespace {

void fire_cannon(Vec3 from, int pan) {
    play_launch_sound(pan);
    spawn_fan({.at = from,
               .heading = aim_from(from),
               .speed = 5,
               .look = LOOK_ORB,
               .size = 40,
               .body = bullet_body({3, 3, 3}, 100)},
              {0, -4, 4});
    spawn_orb_flash();
}

}  // namespace

void run_missile_salvos(Flagship ship) {
    if (!is_one_of(ship.clock, {25, 32, 39})) return;
    play_launch_sound();
    for (const Flank flank : {RIGHT, LEFT}) {
        spawn_guided_missile({.at = bay_muzzle(flank), .nose = bay_heading(flank)});
        // After the wreck's flames this would be a flame of the missile's registers, which never burns out.
        spawn_muzzle_flash({.kind = EFFECT_FIREBALL});
    }
}

void run_cannons(Flagship ship, Vec2 right_cannon, int right_pan) {
    if (ship.has(ZONE_LEFT_CANNON) && is_one_of(ship.clock, {15, 25, 35})) {
        fire_cannon(muzzle(-right_cannon.x, right_cannon.y), -right_pan);
    }
    if (ship.has(ZONE_RIGHT_CANNON) && is_one_of(ship.clock, {10, 20, 30})) {
        fire_cannon(muzzle(right_cannon.x, right_cannon.y), right_pan);
    }
}
