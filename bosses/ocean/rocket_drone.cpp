// The rockets of the fleet and its flagship, which come down on the player from above the screen.
#include "bosses/ocean/rocket_drone.h"

#include "bosses/behaviours.h"
#include "bosses/shots/rocket.h"
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "stage/enemies/craft.h"
#include "stage/sizing.h"

namespace {

// Once the fleet is left behind, only the rockets of the flagship's first form come back.
bool called_off() { return stage_progress > 12 && boss_phase != BOSS_PHASE_WARNED; }

// Rockets are launched in mirrored pairs, but each then runs through its own states: tossed out,
// climbing, crossing to the player and diving. The heading is set during the crossing and the dive
// keeps to it while gathering speed, so it does not follow a player who moves away. The hit box is
// fitted to that heading as well.
void take_aim(Rocket rocket) {
    // With the x difference first and y counted upward, 0 is straight up and angles grow
    // clockwise: a player due right gives 90 degrees.
    const double toward_player = atan2_degrees(player_x - cur.x, cur.y - player_y) / DEGREES_PER_HEADING;
    rocket.heading = wrap_heading(truncated(toward_player + (random_below(5) - 2)));
    rocket.speed = 6 + random_below(5);
    // The remainder folds opposite headings together, so one test covers left and right. Such a
    // rocket gets a box wider than it is tall.
    const bool sideways = is_within(rocket.heading % HEADING_DOWN, HEADING_RIGHT - 7, HEADING_RIGHT + 7);
    cur.half_x = sideways ? 16 : 7;
    cur.half_y = sideways ? 11 : 22;
}

void cross(Rocket rocket) {
    if (called_off()) remove_self();
    if (cross_to_player(rocket, 4, 140)) take_aim(rocket);
}

void dive(Rocket rocket) {
    // The speed is used before it grows, so an aim at 6 moves by 6 * 350, then by 7 * 350.
    fine_move(rocket.heading, rocket.speed++ * 350);
    if (dived_out_of_sight()) remove_self();
}

}  // namespace

void launch_rocket_drones(Vec3 right_silo) {
    for (const Flank flank : {RIGHT, LEFT}) {
        prepare_rocket(ACTOR_ROCKET_DRONE, offset_by(right_silo.x * flank, right_silo.y, right_silo.z), flank,
                       250);
        spawn_actor();
    }
    play_sound(SOUND_SLOT_SHOT2, 900);
}

void update_rocket_drone() {
    if (!craft_survives({.points = 300, .explode = spawn_explosion_large_coloured})) return;
    const Rocket rocket{cur};
    // Copied before the switch, so the picture fits what the rocket did in this update even if its
    // state changes meanwhile.
    const int state = rocket.state;
    switch (state) {
        case Rocket::TOSSED: tumble_out(rocket); break;
        case Rocket::CLIMBING: climb_away(rocket); break;
        case Rocket::CROSSING: cross(rocket); break;
        case Rocket::DIVING: dive(rocket); break;
    }
    const bool burning = state == Rocket::CLIMBING || state == Rocket::DIVING;
    project_current_actor();
    draw_sprite({.sprite = burning ? SPRITE_ROCKET_BURNING : SPRITE_ROCKET,
                 .kind = DRAW_ROTATED,
                 .scale = depth_scale(80),
                 .angle = state == Rocket::DIVING ? heading_angle(rocket.heading) : 0});
}
