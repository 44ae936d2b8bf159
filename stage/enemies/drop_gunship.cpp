// The drop gunship: drops in at the top, then peels off to one side, raining bolts straight down.
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "core/data/scene.h"
#include "stage/behaviours.h"
#include "stage/effects/effects.h"
#include "stage/enemies/craft.h"
#include "stage/enemies/enemies.h"
#include "stage/projectiles/bullets.h"

namespace {

// Slows a craft down as it falls in, then curves it away to one side at growing speed while it
// fires now and then. drop_left and heading are the same byte, b1: drop counts it down to zero,
// and leave then starts turning from heading 0. update_drop_gunship therefore reads the state
// first, to know which meaning the byte has.
enum State : u8 { DROPPING, LEAVING };

constexpr int EXIT_LEFT = 45, EXIT_RIGHT = 19;

void drop(DropGunship gunship) {
    // The step shrinks with drop_left, so a count of 35 falls about 630 / 3.5 = 180 units in all.
    // The count has to start above zero, or the byte wraps to 255.
    cur.fine_y += truncated(gunship.drop_left * FINE_UNITS / 3.5);
    cur.y = cur.fine_y / FINE_UNITS;
    if (--gunship.drop_left == 0) {
        gunship.state = LEAVING;
        cur.fine_y = cur.y * FINE_UNITS;
    }
}

void fire_down() {
    spawn_bullet({.type = ACTOR_SPIN_BULLET,
                  .at = muzzle(10 * random_below(2) - 5),
                  .heading = HEADING_DOWN,
                  .speed = 33,
                  .quarter_speed = true,
                  .look = LOOK_PLAIN_BOLT,
                  .body = bullet_body({10, 6, 3}, 80)});
    spawn_muzzle_flash();
}

void leave(DropGunship gunship) {
    fine_move(gunship.heading, gunship.speed * 2.5);
    const bool leftward = gunship.exit_side == SIDE_LEFT;
    if (odd_update() && gunship.heading != (leftward ? EXIT_LEFT : EXIT_RIGHT)) {
        gunship.heading = wrap_heading(gunship.heading + (leftward ? -1 : 1));
    }
    if (difficulty_roll(2500)) fire_down();
    // The last raise can start from 3200, so the speed may climb to 3255, about 8 units an update.
    if (gunship.speed <= 3200) gunship.speed += 55;
}

}  // namespace

void update_drop_gunship() {
    const DropGunship gunship{cur};
    const bool dropping = gunship.state == DROPPING;
    if (!craft_survives({.points = 180, .bonus = dropping ? EARLY_KILL_BONUS : 0})) return;
    const int frame = dropping ? gunship.drop_left / 20 + 1 : 0;
    if (dropping) {
        drop(gunship);
    } else {
        leave(gunship);
    }
    if (beyond_y(180)) remove_self();
    draw_craft({.sprite = SPRITE_DROP_GUNSHIP + frame});
}
