// The two chargers: they rise out of the depth, turn to the player, fire once, and back away.
#include "core/audio/sound.h"
#include "core/data/run_state.h"
#include "core/data/scene.h"
#include "stage/behaviours.h"
#include "stage/effects/effects.h"
#include "stage/enemies/dasher.h"
#include "stage/projectiles/bullets.h"
#include "stage/projectiles/missiles.h"

namespace {

// Drives two craft that share the Dasher registers and these states. Both settle hits first, steer
// until they reach the player's plane, turn until they face the player, fire in that same update,
// and are drawn at the end. The cannon craft is then pushed back in RECOILING and flies off in
// LEAVING. The missile craft does not use LEAVING: its RECOILING is already the flight away.
enum State : u8 { APPROACHING, TURNING, RECOILING, LEAVING };

constexpr Handling HEAVY_HANDLING = {{12, 8, 4}, 2};

void fire_cannon(Dasher charger) {
    // recoil() counts up from here, so it must be 0 when the state begins.
    charger.recoil = 0;
    charger.state = RECOILING;
    spawn_bullet({.type = ACTOR_ACCEL_BULLET,
                  .at = cur.position(),
                  .heading = charger.heading,
                  .speed = 0,
                  .size = 90,
                  .body = bullet_body({8, 8, 6}, 250)});
    spawn_muzzle_flash();
}

void recoil(Dasher charger) {
    // The push grows from 0 to 18 / 6 = 3 units per update. Over the 19 updates it adds up to 171
    // / 6 = 28.5 units.
    move_along(opposite(charger.heading), charger.recoil / 6.0);
    if (charger.recoil++ == 18) {
        // dash() moves along the opposite heading, so a negative speed carries it forward: 10 / 5
        // = 2 units at first, 11 units in all before the speed reaches 0.
        charger.speed = biased_byte(-10);  // it lurches forward before it backs off
        charger.state = LEAVING;
    }
}

void launch_missiles(Dasher charger) {
    // Sets the start for dash(), which gains 1 per update and divides by 6. The bias makes this
    // byte stand for a speed of 0.
    charger.speed = biased_byte(0);
    charger.state = RECOILING;
    for (const int side : {-1, 1}) {
        // The pair leaves from both sides of the muzzle, each missile turned 4 heading steps
        // outward.
        spawn_homing_missile({.at = muzzle() + step_along(charger.heading + 12 * side, 9),
                              .heading = charger.heading + 4 * side,
                              .speed = 12,
                              .homing_rate = HOMING_EVERY_OTHER});
        spawn_muzzle_flash();
    }
    play_sound(SOUND_SLOT_SHOT1, -500);
}

}  // namespace

void update_charger() {
    const Dasher charger{cur};
    const bool exposed = charger.state == TURNING || charger.state == RECOILING;
    if (!craft_survives({.points = 200, .bonus = exposed ? EARLY_KILL_BONUS : 0})) return;
    // The recoil runs from 0 to 18 while this is read, which gives the pictures 0 to 4. It is read
    // before the switch, so a new state shows one update later.
    const int frame = charger.state == RECOILING ? charger.recoil / 4 : 0;
    switch (charger.state) {
        case APPROACHING:
            if (approach_plane(HEAVY_HANDLING)) charger.state = TURNING;
            break;
        case TURNING:
            if (turn_to_player(charger)) fire_cannon(charger);
            break;
        case RECOILING: recoil(charger); break;
        case LEAVING: dash(charger, opposite(charger.heading), 5, 40); break;
    }
    draw_craft({.sprite = SPRITE_CHARGER + frame, .angle = nose_angle(charger.heading)});
}

void update_missile_charger() {
    const Dasher charger{cur};
    const int bonus = charger.state == TURNING ? EARLY_KILL_BONUS : 0;
    if (!craft_survives({.points = 200, .kind = DRAW_ROTATED_TINTED, .bonus = bonus})) return;
    switch (charger.state) {
        case APPROACHING:
            if (approach_plane(LIGHT_HANDLING)) charger.state = TURNING;
            break;
        case TURNING:
            if (turn_to_player(charger)) launch_missiles(charger);
            break;
        case RECOILING:
            dash(charger, opposite(charger.heading), 6, 40);
            // While it backs away it goes on shooting, whenever the roll succeeds.
            if (difficulty_roll(900)) fire_aimed_bullet();
            break;
    }
    draw_craft_in_haze(
        {.sprite = SPRITE_MISSILE_CHARGER + scene_tick % 3, .angle = nose_angle(charger.heading)});
}
