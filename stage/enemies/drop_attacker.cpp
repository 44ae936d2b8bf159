// The drop attacker: dives in from the top, attacks once, and pulls up in a half loop.
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "render/palette.h"
#include "stage/behaviours.h"
#include "stage/effects/effects.h"
#include "stage/enemies/craft.h"
#include "stage/enemies/enemies.h"
#include "stage/projectiles/bullets.h"
#include "stage/projectiles/missiles.h"

namespace {

// Takes one craft through a single pass: it picks a random column above the screen, dives to
// stop_height, goes through three short legs and leaves upward. update_drop_attacker first lets
// craft_survives settle any hits, then takes one step for the current state and draws. The shot
// goes off as the BRAKING leg ends. The order of the states matters, since the frame is worked out
// from the state's number.
enum State : u8 { ENTERING, DIVING, BRAKING, CLIMBING, TURNING_OVER, LEAVING };

// Its tint tells what it carries.
int tint_for(int attack) {
    if (attack == DROP_HOMING_MISSILES) return palette_colour(1, 1, 3);
    return attack == DROP_GUIDED_MISSILES ? palette_colour(3, 7, 0) : palette_colour(7, 1, 0);
}

void launch_homing_missiles() {
    play_sound(SOUND_SLOT_SHOT3, -500);
    for (const int side : {-1, 1}) {
        spawn_homing_missile({.at = cur.position() + Vec3{6 * side, 0, 0},
                              .heading = HEADING_DOWN + 4 * side,
                              .speed = 10,
                              .homing_rate = HOMING_EVERY_OTHER});
        spawn_muzzle_flash();
    }
}

void fire_spread() {
    play_sound(SOUND_SLOT_SHOT3, -500);
    for (const int offset : {0, -4, 4}) {
        spawn_orb({.heading = aim_heading() + offset, .speed = 23, .size = 40, .power = 100});
    }
    spawn_orb_flash();
}

void attack(DropAttacker attacker) {
    // An attack outside the three listed launches nothing.
    switch (attacker.attack) {
        case DROP_HOMING_MISSILES: return launch_homing_missiles();
        case DROP_GUIDED_MISSILES: return launch_guided_pair({.nose = 4});
        case DROP_SPREAD: return fire_spread();
    }
}

// One leg of the half loop; true when it is over.
bool fly_leg(DropAttacker attacker, Vec3 step, int updates) {
    move_by(step);
    // Both registers go in by reference, and the cases for the legs set no next state themselves,
    // so this call also has to move the craft on.
    return count_out_state(attacker.state, attacker.clock, updates);
}

}  // namespace

void update_drop_attacker() {
    if (!craft_survives({.points = 200, .kind = DRAW_TINTED})) return;
    const DropAttacker attacker{cur};
    // ENTERING and DIVING share frame 0, and LEAVING gives 4. The frame is taken before the
    // switch, so a new state shows one update later.
    const int frame = std::max(0, attacker.state - DIVING);
    switch (attacker.state) {
        case ENTERING:
            cur.x = random_below(240) - 120;
            cur.y = -200;
            attacker.state = DIVING;
            break;
        case DIVING:
            cur.y += 4;
            if (cur.y >= unbiased_byte(attacker.stop_height)) attacker.state = BRAKING;
            break;
        case BRAKING:
            if (fly_leg(attacker, {0, 2, -1}, 3)) attack(attacker);
            break;
        case CLIMBING: fly_leg(attacker, {0, 0, -2}, 5); break;
        case TURNING_OVER: fly_leg(attacker, {0, -2, -1}, 5); break;
        case LEAVING:
            cur.y -= 3;
            if (cur.y <= -200) remove_self();
            break;
    }
    draw_craft(
        {.sprite = SPRITE_DROP_ATTACKER + frame, .tint = 30, .tint_colour = tint_for(attacker.attack)});
}
