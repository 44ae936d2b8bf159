// The burst gunship: rises out of the depth, fires nine shots, folds up and dives away.
#include "core/audio/sound.h"
#include "core/data/graphics_level.h"
#include "core/data/random.h"
#include "stage/behaviours.h"
#include "stage/enemies/craft.h"
#include "stage/enemies/enemies.h"
#include "stage/projectiles/bullets.h"

namespace {

// Takes the gunship through its states in the order listed here. rise() switches to FIRING itself;
// the later steps go through count_out_state(), which adds one to the state and clears the clock,
// so this order must match the flight. update_burst_gunship() first settles hits, then lets one
// state move the craft and choose its picture, and draws it last. The clock counts the updates of
// a state, and in the dive it also sets the speed.
enum State : u8 { APPROACHING, FIRING, STRAIGHTENING, FOLDING, DIVING };
// Added to SPRITE_BURST_GUNSHIP, so the order is that of the pictures.
enum Frame { FRAME_IDLE, FRAME_FIRING, FRAME_FOLDING, FRAME_DIVING };

// Heading steps, one per update of FIRING: 4 one way, 8 back, 4 again, which sum to 0 and restore
// the first heading. The length, 18, also sets how long FIRING lasts without a sweep.
constexpr s8 SWEEP[] = {0, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1, 1, 0};

void explode() {
    spawn_wreck_debris();
    spawn_explosion_large();
}

// It never turns its nose above the horizontal.
void track_player(BurstGunship gunship) {
    gunship.heading = std::clamp<int>(aim_heading(), HEADING_RIGHT, HEADING_LEFT);
}

Frame rise(BurstGunship gunship) {
    track_player(gunship);
    cur.z -= 4;
    fine_move_by({0, -700});
    if (cur.z <= PLAYER_PLANE) {
        // Steps of 4 may overshoot the plane, so the depth is set exactly.
        cur.z = PLAYER_PLANE;
        gunship.state = FIRING;
        // Chosen once for the whole burst: sweep from the present heading, or keep following the
        // player.
        gunship.sweeps = random_below(2);
    }
    return FRAME_IDLE;
}

Frame fire(BurstGunship gunship) {
    if (gunship.sweeps) {
        // A clock that a spawner left past the table's end holds the heading.
        gunship.heading += gunship.clock < std::size(SWEEP) ? SWEEP[gunship.clock] : 0;
    } else {
        track_player(gunship);
    }
    // Even clocks, 0 to 16, give the nine shots. The answer is kept because count_out_state()
    // changes the clock: after the last update, 17, it is back at 0 and would look like a shot.
    const bool shoots = gunship.clock % 2 == 0;
    if (shoots) {
        play_sound(SOUND_SLOT_SHOT2, -500);
        const Vec3 gun =
            muzzle() + step_along(gunship.heading, 14) + step_along(gunship.heading + HEADING_RIGHT, 12);
        spawn_orb({.at = gun, .heading = gunship.heading, .speed = 26, .size = 30, .power = 80});
        spawn_orb_flash();
    }
    count_out_state(gunship.state, gunship.clock, std::ssize(SWEEP));
    return shoots ? FRAME_FIRING : FRAME_IDLE;
}

Frame straighten(BurstGunship gunship) {
    gunship.heading = approach(gunship.heading, HEADING_DOWN);
    count_out_state(gunship.state, gunship.clock, 2);
    return FRAME_IDLE;
}

Frame fold(BurstGunship gunship) {
    gunship.heading = approach(gunship.heading, HEADING_DOWN);
    // dive() takes the depth from fine_z, so it must be loaded from z before the first dive
    // update, or the craft would jump in depth.
    if (count_out_state(gunship.state, gunship.clock, 4)) cur.fine_z = cur.z * FINE_UNITS;
    return FRAME_FOLDING;
}

void burn_both_engines(Vec3 at, int heading) {
    for (const int side : {HEADING_RIGHT, -HEADING_RIGHT}) {
        spawn_exhaust(at + step_along(heading + side, 6), heading);
    }
}

Frame dive(BurstGunship gunship) {
    // The clock enters at 0. The engines light at 18, when the speed has grown to 18 / 2 = 9 units
    // per update.
    const bool burning = ++gunship.clock >= 18;
    const Vec3 start = cur.position();
    if (burning) burn_both_engines(start, gunship.heading);
    move_along(gunship.heading, gunship.clock / 2.0);
    if (burning && effects_on(EFFECTS_ENEMY)) {
        // A second pair of flames halfway along the step fills the gap that the speed leaves.
        burn_both_engines(midpoint(start, cur.position()), gunship.heading);
    }
    cur.fine_z += 1500;
    cur.z = cur.fine_z / FINE_UNITS;
    if (beyond_x(240) || beyond_y(320)) remove_self();
    return FRAME_DIVING;
}

Frame step(BurstGunship gunship) {
    switch (gunship.state) {
        case APPROACHING: return rise(gunship);
        case FIRING: return fire(gunship);
        case STRAIGHTENING: return straighten(gunship);
        case FOLDING: return fold(gunship);
        default: return dive(gunship);
    }
}

}  // namespace

void update_burst_gunship() {
    const BurstGunship gunship{cur};
    // Taken before step() can change the state, so the bonus depends on the state in which the
    // craft was hit.
    const int bonus = gunship.state == FIRING ? EARLY_KILL_BONUS : 0;
    const Hull hull = {.points = 250, .kind = DRAW_ROTATED_TINTED, .explode = explode, .bonus = bonus};
    if (!craft_survives(hull)) return;
    const Frame frame = step(gunship);
    draw_craft_in_haze(
        {.sprite = SPRITE_BURST_GUNSHIP + frame, .angle = nose_angle(gunship.heading), .depth_offset = -3});
}
