// The spiral gunship: curls in from the top, ever faster, firing straight ahead.
#include "core/data/scene.h"
#include "stage/behaviours.h"
#include "stage/enemies/craft.h"
#include "stage/enemies/enemies.h"
#include "stage/projectiles/bullets.h"

namespace {

// Steers a craft along a spiral: it flies straight at first, then its heading steps round while
// its speed grows. The pattern picks both the direction and the tightness of the turn. age counts
// the updates flown, and sets when the turn starts and on which updates it fires. A frozen craft
// neither moves, ages nor shoots.
void curl(SpiralGunship gunship) {
    const bool tight = gunship.pattern <= SpiralGunship::TIGHT_CLOCKWISE;
    // Over 12 scene ticks a tight pattern turns 8 steps and a wide one 3.
    const bool turns_now =
        tight ? gunship.age > 27 && scene_tick % 3 != 0 : gunship.age > 21 && scene_tick % 4 == 0;
    const bool anticlockwise = gunship.pattern == SpiralGunship::TIGHT_ANTICLOCKWISE ||
                               gunship.pattern == SpiralGunship::WIDE_ANTICLOCKWISE;
    if (turns_now) gunship.heading = wrap_heading(gunship.heading + (anticlockwise ? -1 : 1));
}

void fly(SpiralGunship gunship) {
    fine_move(gunship.heading, gunship.speed);
    curl(gunship);
    if (gunship.speed <= 8000) gunship.speed += 130;
    damage_tint = 0;  // it shows no damage
    // An odd age ends the update here, so it fires on every second one.
    if (++gunship.age % 2 != 0) return;
    spawn_orb({.at = muzzle() + step_along(gunship.heading, 14),
               .heading = gunship.heading,
               .speed = gunship.speed / 250 + 26,
               .size = 30,
               .power = 80});
    spawn_orb_flash();
}

}  // namespace

void update_spiral_gunship() {
    if (!craft_survives({.points = 240})) return;
    const SpiralGunship gunship{cur};
    if (!gunship.frozen) fly(gunship);
    if (beyond_y(180)) remove_self();
    draw_craft({.sprite = SPRITE_SPIRAL_GUNSHIP, .angle = nose_angle(gunship.heading)});
}
