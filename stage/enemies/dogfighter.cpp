// The dogfighter: runs, brakes while it turns on the player, shoots if it has a line, and breaks off.
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "stage/behaviours.h"
#include "stage/effects/effects.h"
#include "stage/enemies/craft.h"
#include "stage/enemies/enemies.h"
#include "stage/projectiles/bullets.h"

namespace {

// Cycles a fighter through running, attacking and breaking off until it is shot or grows too old.
// Running builds speed up to run_speed, attacking spends it while turning, and breaking off turns
// on the spot toward break_heading. The end of an attack sets both values for the next round.
enum State : u8 { RUNNING, ATTACKING, BREAKING_OFF };

constexpr int LIFETIME = 400;

void fly(Dogfighter fighter) {
    // Thirds of a unit, capped at 21 / 3 = 7 units per update. A run_speed above 21, up to 27,
    // therefore lengthens the run without making it faster.
    fine_move(fighter.heading, std::min<int>(fighter.speed, 21) * FINE_UNITS / 3.0);
}

void run(Dogfighter fighter) {
    spawn_smoke({.glow = GLOW_PALE});
    fly(fighter);
    if (++fighter.speed >= fighter.run_speed) fighter.state = ATTACKING;
}

void shoot() {
    play_sound(SOUND_SLOT_TDOWN, 0);
    spawn_bullet({.type = ACTOR_SPIN_BULLET,
                  .heading = aim_heading(),
                  .speed = 6,
                  .look = LOOK_HALOED_BOLT,
                  .body = bullet_body({6, 6, 4}, 80)});
    spawn_muzzle_flash();
}

void attack(Dogfighter fighter) {
    const u8 toward_player = aim_heading();
    turn_toward_heading(fighter.heading, toward_player, fighter.turn_sense, 2);
    fly(fighter);
    // Braking by 2 takes a speed of 20 to 0 in ten updates. Only then is the one chance to shoot
    // decided.
    fighter.speed = approach(fighter.speed, 0, 2);
    if (fighter.speed != 0) return;

    const double range = distance_to_player();
    // The heading must match exactly, so a fighter still turning when it stops does not fire.
    const bool has_line = range < 160 && fighter.heading == toward_player;
    if (has_line) shoot();
    fighter.run_speed = 17 + random_below(11);
    fighter.state = BREAKING_OFF;
    const int downward = has_line ? HEADING_DOWN + 4 : HEADING_DOWN;
    // Within 120 units it breaks off downward, farther away it roughly keeps its heading. The draw
    // adds -5 to 5, which can leave the heading's range, hence the wrap.
    fighter.break_heading = wrap_heading((range < 120 ? downward : fighter.heading) + random_below(11) - 5);
}

void break_off(Dogfighter fighter) {
    turn_toward_heading(fighter.heading, fighter.break_heading, fighter.turn_sense, 4);
    if (fighter.heading == fighter.break_heading) fighter.state = RUNNING;
}

}  // namespace

void update_dogfighter() {
    if (!craft_survives({.points = 300})) return;
    const Dogfighter fighter{cur};
    // Counted from 0, ages up to 400 pass, so it blows up by itself in update 402. This does not
    // go through craft_survives().
    if (fighter.age++ > LIFETIME) {
        spawn_explosion_large();
        return remove_self();
    }
    switch (fighter.state) {
        case RUNNING: run(fighter); break;
        case ATTACKING: attack(fighter); break;
        case BREAKING_OFF: break_off(fighter); break;
    }
    draw_craft({.sprite = SPRITE_DOGFIGHTER, .angle = nose_angle(fighter.heading)});
}
