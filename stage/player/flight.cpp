// How the ship flies: in from below the screen, by the player's hand, and through a barrel roll.
#include <cstdlib>

#include "core/data/play_field.h"
#include "core/data/run_state.h"
#include "core/data/save_data.h"
#include "core/data/scene.h"
#include "core/input/force_feedback.h"
#include "core/input/input.h"
#include "stage/motion.h"
#include "stage/player/ship.h"

namespace {

constexpr Vec3 HOME = {0, 48, PLAYER_PLANE};
constexpr int ROLL_STEPS = 16;
constexpr int ROLL_SHIELD = 8;
constexpr int LONGEST_HOLD = 240;
constexpr int SLANT = HEADING_COUNT / 8;

void take_control(PlayerShip ship) {
    cur.set_position(HOME);
    ship.mode = MODE_CONTROL;
    ship.roll_step = ship.hold = 0;
    ship.speed_x = ship.speed_y = ship.recoil = 0;
}

// The first two ships cover 5 and 6 units a pair in turn; the third 7, or 5 with the second button held.
int pace_of_tick() {
    if (save_data.ship == SHIP_YF23J) return (held(INPUT_B) ? 2 : 3) + first_of_pair();
    return first_of_pair() || odd_update() ? 3 : 2;
}

void move(PlayerShip ship) {
    const int pace = pace_of_tick();
    if (held(INPUT_RIGHT)) cur.x = std::min(cur.x + pace, 134);
    if (held(INPUT_LEFT)) cur.x = std::max(cur.x - pace, -134);
    if (held(INPUT_UP)) cur.y = std::max(cur.y - pace, -96);
    if (held(INPUT_DOWN)) cur.y = std::min(cur.y + pace, 95);
    ship.roll_frame = (lean_of_input() + 8) % 8;
}

// Left wins over right, and down over up.
int heading_of_input() {
    const int side = held(INPUT_LEFT) ? -1 : held(INPUT_RIGHT) ? 1 : 0;
    if (held(INPUT_DOWN)) return HEADING_DOWN - SLANT * side;
    if (held(INPUT_UP)) return wrap_heading(SLANT * side);
    return side == 0 ? ROLL_IN_PLACE : wrap_heading(HEADING_RIGHT * side);
}

void count_hold(PlayerShip ship) { ship.hold = held(INPUT_B) ? std::min(ship.hold + 1, LONGEST_HOLD) : 0; }

// A tap rolls; a long hold locks on, and its release fires.
void work_second_button(PlayerShip ship) {
    if (!held(INPUT_B) && ship.hold != 0) {
        if (ship.hold < HOLD_LOCKS_ON) {
            start_roll(ship);
        } else {
            release_lock(ship);
        }
        ship.hold = 0;
    }
    if (ship.hold > HOLD_LOCKS_ON) track_target(ship);
}

void swing_round(PlayerShip ship) {
    if (ship.roll_heading != ROLL_IN_PLACE) move_along(ship.roll_heading, ship.roll_speed / 2 + 2);
    ship.roll_frame = ship.roll_heading < HEADING_DOWN ? (15 - ship.roll_step) / 2 : (ship.roll_step - 1) / 2;
    // The ship describes a small circle around its line of flight, and ends where it began.
    const int around = ship.roll_step * 4 + 12;
    if (ship.roll_heading == ROLL_IN_PLACE) cur.x += step_along(around, 2).x;
    cur.z += step_along(around, 4).y;
}

// At an edge, a slanting roll goes on along it and a straight one stops.
void glance_off_edge(PlayerShip ship, int outward) {
    if (ship.roll_heading == outward) ship.roll_heading = ROLL_IN_PLACE;
    for (const int side : {-SLANT, SLANT}) {
        if (ship.roll_heading == wrap_heading(outward + side)) {
            ship.roll_heading = wrap_heading(outward + 2 * side);
        }
    }
}

// Letting go of the direction brakes harder; pushing another way, harder still.
void brake(PlayerShip ship) {
    const int directions = input_word & INPUT_DIRECTIONS;
    const int braking = directions == ship.roll_directions ? 1 : directions == 0 ? 2 : 4;
    ship.roll_speed = approach(ship.roll_speed, 0, braking);
}

}  // namespace

void fly_in(PlayerShip ship) {
    if (!first_of_pair()) return;
    const int limit = ship.speed_limit / 12;
    steer_word(ship.speed_x, cur.x, HOME.x, limit);
    steer_word(ship.speed_y, cur.y, HOME.y, limit);
    steer_word(ship.speed_z, cur.z, HOME.z, limit);
    move_by({unbiased(ship.speed_x) / 2, unbiased(ship.speed_y) / 2, unbiased(ship.speed_z) / 2});
    if (ship.speed_limit > 11) --ship.speed_limit;

    const Vec3 gap = cur.position() - HOME;
    if (std::abs(gap.x) < 4 && std::abs(gap.y) < 4 && gap.z > -2 && gap.z < 4) take_control(ship);
    if (ship.fly_in_clock < 34) ship.roll_frame = ship.fly_in_clock / 2 % 8;  // two victory rolls
    ++ship.fly_in_clock;
}

int lean_of_input() { return held(INPUT_RIGHT) - held(INPUT_LEFT); }

void control_player_ship() {
    const PlayerShip ship{cur};
    move(ship);
    if (first_of_pair()) work_weapons(ship);
    draw_gauges(ship);
    if (!ship_no_lockon) work_second_button(ship);
    count_hold(ship);
}

void start_roll(PlayerShip ship) {
    ship.mode = MODE_ROLL;
    ship.roll_step = 1;
    ship.roll_heading = heading_of_input();
    ship.roll_speed = 16;
    ship.roll_directions = input_word & INPUT_DIRECTIONS;
    ship.shield = ROLL_SHIELD;
    const bool rightward = ship.roll_heading < HEADING_DOWN || ship.roll_heading == ROLL_IN_PLACE;
    start_force_feedback(rightward ? FF_SAW_WEST : FF_SAW_SPARE);
}

void roll(PlayerShip ship) {
    if (!first_of_pair() || odd_update()) return;
    swing_round(ship);
    if (cur.x > 126) glance_off_edge(ship, HEADING_RIGHT);
    if (cur.x < -126) glance_off_edge(ship, HEADING_LEFT);
    if (cur.y > 96) glance_off_edge(ship, HEADING_DOWN);
    if (cur.y < -96) glance_off_edge(ship, HEADING_UP);
    brake(ship);

    if (++ship.roll_step > ROLL_STEPS) {
        ship.roll_step = 0;
        ship.mode = MODE_CONTROL;
        stop_force_feedback(FF_SAW_WEST);
        stop_force_feedback(FF_SAW_SPARE);
    }
    // Option E shields the roll's first half and the moment after it; otherwise there is one late window.
    if (save_data.option_e == 1 && ship.roll_step <= 7) ship.shield = ROLL_SHIELD;
    if (save_data.option_e == 0 && ship.roll_step == 13) ship.shield = ROLL_SHIELD;
    count_hold(ship);
}
