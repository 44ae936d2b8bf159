// The kamikaze fighter: rises out of the depth, looses two missiles, turns to the player and rams.
#include "render/palette.h"
#include "stage/behaviours.h"
#include "stage/enemies/dasher.h"
#include "stage/projectiles/missiles.h"

namespace {

// Moves one craft through three stages: it steers in until approach_plane reports arrival, turns
// until turn_to_player reports that it is done, then dashes on. The missiles leave once, on
// arrival. A kill during the turn earns the extra bonus, so the state is read before
// craft_survives is called.
enum State : u8 { APPROACHING, TURNING, RAMMING };

void arrive(Dasher fighter) {
    fighter.state = TURNING;
    fighter.heading = HEADING_DOWN;
    launch_guided_pair({.nose = 4, .speed = 14});
}

void begin_ramming(Dasher fighter) {
    // speed and recoil share b2, so this overwrites whatever the turn left there.
    fighter.speed = biased_byte(6);
    fighter.state = RAMMING;
}

void ram(Dasher fighter) {
    cur.power = 150;
    dash(fighter, fighter.heading, 3, 48);
}

}  // namespace

void update_kamikaze_fighter() {
    const Dasher fighter{cur};
    if (!craft_survives(heavy_hull(fighter.state == TURNING ? EARLY_KILL_BONUS : 0))) return;
    const int frame = fighter.state == RAMMING ? 1 : 0;
    // Taken before the switch, so on the update in which it arrives it is still drawn at angle 0.
    const bool far_off = fighter.state == APPROACHING;  // drawn as it is, facing the player
    switch (fighter.state) {
        case APPROACHING:
            if (approach_plane(LIGHT_HANDLING)) arrive(fighter);
            break;
        case TURNING:
            if (turn_to_player(fighter)) begin_ramming(fighter);
            break;
        case RAMMING: ram(fighter); break;
    }
    draw_craft_in_haze(
        {.sprite = SPRITE_KAMIKAZE + frame, .angle = far_off ? 0 : nose_angle(fighter.heading)},
        stage_number == STAGE_ORBIT ? COLOUR_BLACK : COLOUR_HAZE);
}
