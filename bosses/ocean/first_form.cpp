// The flagship while it is whole. From afar it sends drones, rockets and lasers; close up it uses its guns.
#include "bosses/ocean/flagship.h"
#include "bosses/ocean/rocket_drone.h"
#include "bosses/shots/laser.h"
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "stage/effects/effects.h"
#include "stage/motion.h"
#include "stage/projectiles/bullets.h"

namespace {

using enum Flagship::State;

// fight_whole() steers the ship and then runs the handler of its state. HOVERING is the hub: now
// and then it moves, closes in, fires lasers or sends drones and rockets, and it is where the
// change of form is decided. CLOSING_IN is a second hub, from which the bay and cannon attacks
// start and to which they return. begin() with a Station gives the steering a new target, while
// ship.begin() leaves the old one.
constexpr Station FAR_OFF = {.sway = 60, .y = -110, .y_range = 90, .z = PLAYER_PLANE + 60};
constexpr Station APPROACH = {.sway = 60, .y = -120, .y_range = 90, .z = PLAYER_PLANE + 4};
constexpr Station OVERHEAD = {.y = -120, .y_range = -50, .z = PLAYER_PLANE};
constexpr Station CLOSE_BY = {.sway = 60, .y = -100, .y_range = 90, .z = PLAYER_PLANE + 4};

constexpr LaserGun RIGHT_LASER = {
    .muzzle = {59, 0, -2}, .power = 60, .sound = SOUND_SLOT_MG1, .volume = 700, .pan = 500};
constexpr LaserGun LEFT_LASER = {
    .muzzle = {-60, 0, -2}, .power = 60, .sound = SOUND_SLOT_MG2, .volume = 700, .pan = -500};

constexpr int HP_TO_STAY_CLOSE = 20000;
constexpr int HP_TO_STAY_WHOLE = 16000;

// It holds back its wider attacks while a whole pair of drones is out.
bool has_room(Flagship ship) { return ship.drones_out < 2; }

void enter(Flagship ship) {
    // The hit zones are added on the first update alone, since the clock keeps rising until the
    // state ends.
    if (++ship.clock == 1) {
        spawn_hit_zone({.zone = ZONE_RIGHT_CANNON, .offset = {130, 30, 0}, .hp = 11000});
        spawn_hit_zone({.zone = ZONE_LEFT_CANNON, .offset = {-130, 30, 0}, .hp = 11000});
        spawn_hit_zone({.zone = ZONE_MISSILE_BAY, .offset = {0, 100, 0}, .half = {10, 10, 3}, .hp = 15000});
    }
    if (ship.clock < 70) return;
    ship.begin(HOVERING);
    // This has to be set before hover() first runs, because hover() takes 0 as the sign to catch
    // fire.
    ship.drones_to_lose = 10;
}

void launch_drones(Flagship ship) {
    // With two drones out another pair may follow, making four; with three out it may not. The
    // time since the last launch is counted in hover() alone.
    const bool ready = ship.drones_to_lose != 0 && ship.drones_out < 3 && ship.time_since_drones > 30;
    if (!ready || !is_within(cur.x, -70, 69)) return;
    ship.time_since_drones = 0;
    ship.drones_out += 2;
    spawn_flagship_drone(muzzle(139, 40));
    spawn_flagship_drone(muzzle(-140, 40));
}

void choose_from_afar(Flagship ship) {
    // A roll whose condition fails does nothing, and the ship hovers on until the next. With the
    // missile bay gone, for example, 0 and 6 have no effect.
    switch (random_below(8)) {
        case 1:
        case 5: begin(ship, HOVERING, FAR_OFF); break;
        case 0:
        case 6:
            if (ship.has(ZONE_MISSILE_BAY)) begin(ship, CLOSING_IN, APPROACH);
            break;
        case 2: launch_drones(ship); break;
        case 3:
        case 4:
            if (has_room(ship)) ship.begin(LASERS);
            break;
        case 7:
            if (has_room(ship)) launch_rocket_drones({60, -60, 8});
            break;
    }
}

void hover(Flagship ship) {
    if (difficulty_roll(1600)) choose_from_afar(ship);
    ++ship.time_since_drones;
    // This comes after the choice above, so catching fire replaces an attack begun in the same
    // update. The other states do not test for it, so an attack under way runs to its end.
    if (ship.drones_to_lose != 0 && cur.hp >= HP_TO_STAY_WHOLE) return;

    ship.begin_change_of_form();
    ship.begin(CATCHING_FIRE);
}

void fire_nose_gun(Flank flank) {
    const Vec3 from = offset_by(8 * flank, 28, -2);
    spawn_bullet({.at = from,
                  .heading = aim_from(from),
                  .speed = 21,
                  .quarter_speed = true,
                  .look = LOOK_PELLET,
                  .body = bullet_body({2, 2, 4}, 60)});
    spawn_muzzle_flash();
}

void close_in(Flagship ship) {
    ++ship.clock;
    const bool had_enough = cur.z <= PLAYER_PLANE && ship.clock > 30 && one_in(14);
    // Below 20000 hp it turns back at once, which returns it to HOVERING, where the change of form
    // can happen.
    if (had_enough || cur.hp < HP_TO_STAY_CLOSE) begin(ship, HOVERING, FAR_OFF);

    if (cur.z > PLAYER_PLANE + 8) return;
    // These rolls can replace the retreat chosen above, and cannons replace missiles if both
    // succeed, since the last begin() wins.
    if (difficulty_roll(600) && ship.has(ZONE_MISSILE_BAY)) begin(ship, MISSILES, OVERHEAD);
    if (difficulty_roll(600) && ship.has_a_cannon() && has_room(ship)) begin(ship, CANNONS, OVERHEAD);
    if (difficulty_roll(850)) fire_nose_gun(RIGHT);
    if (difficulty_roll(850)) fire_nose_gun(LEFT);
}

void fire_lasers(Flagship ship) {
    run_laser_burst(ship.clock, RIGHT_LASER, LEFT_LASER);
    // Setting the state directly leaves the clock at 64. hover() does not read it, and the next
    // begin() zeroes it.
    if (++ship.clock == 64) ship.state = HOVERING;
}

void fire_missiles(Flagship ship) {
    run_missile_salvos(ship);
    // The clock goes up after the salvos have read it, so they see 0 to 59.
    if (++ship.clock == BAY_ATTACK_TIME) begin(ship, CLOSING_IN, CLOSE_BY);
}

void fire_cannons(Flagship ship) {
    run_cannons(ship, {130, 35}, 500);
    if (++ship.clock == CANNON_ATTACK_TIME) begin(ship, CLOSING_IN, CLOSE_BY);
}

}  // namespace

void fight_whole(Flagship ship) {
    steer_flagship(ship);
    switch (ship.state) {
        case ENTERING: return enter(ship);
        case HOVERING: return hover(ship);
        case CLOSING_IN: return close_in(ship);
        case LASERS: return fire_lasers(ship);
        case MISSILES: return fire_missiles(ship);
        case CANNONS: return fire_cannons(ship);
    }
}
