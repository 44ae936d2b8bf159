// What the craft that come out of the depth have in common.
#pragma once

#include "stage/enemies/craft.h"
#include "stage/enemies/enemies.h"

struct Handling {
    Vec3 limits;
    int divisor;
};
constexpr Handling LIGHT_HANDLING = {{6, 12, 7}, 3};

inline void steer(Handling handling) {
    steer_velocity_words(handling.limits, handling.divisor, PLAYER_PLANE);
}

// Steers; true once the craft has risen into the player's plane.
inline bool approach_plane(Handling handling) {
    steer(handling);
    if (cur.z >= PLAYER_PLANE) return false;
    cur.z = PLAYER_PLANE;
    return true;
}

// Turns one step, never through straight up; true once it faces the player.
inline bool turn_to_player(Dasher dasher) {
    const u8 toward_player = aim_heading();
    dasher.heading = approach(dasher.heading, toward_player);
    return dasher.heading == toward_player;
}

// Gathers speed along `heading`, and is gone at the field's edge.
inline void dash(Dasher dasher, int heading, double divisor, int top_speed) {
    move_along(heading, unbiased_byte(dasher.speed) / divisor);
    if (dasher.speed != biased_byte(top_speed)) ++dasher.speed;
    if (beyond_x(180) || beyond_y(180)) remove_self();
}

inline void explode_into_wreck() {
    spawn_explosion_large();
    spawn_wreck_debris();
}

// The kamikaze fighter's and the strafing gunship's.
inline Hull heavy_hull(int bonus) {
    return {.points = 200, .kind = DRAW_ROTATED_TINTED, .explode = explode_into_wreck, .bonus = bonus};
}
