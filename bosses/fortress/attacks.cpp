// The raider's guns and missiles, and how it gets into place for each.
#include "bosses/fortress/raider.h"
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "stage/effects/effects.h"
#include "stage/motion.h"
#include "stage/projectiles/bullets.h"
#include "stage/projectiles/missiles.h"

namespace {

using enum Raider::State;

// Each update, attack() runs the handler for raider.state, which also draws the raider. Most
// attacks are a chain: a getting-ready state brings the raider to its height, turn_then stores the
// next state, a yaw and a duration, turn() swings the nose round, and the firing state counts
// raider.clock up and shoots on fixed counts. turn_back_when_done then swings the nose ahead again
// and hands over to CRUISING. The missile pairs need no turn and go straight back.
constexpr Body MISSILE_BODY = enemy_body({6, 6, 4}, 150, 80);

void turn(Raider raider, int target_yaw) {
    // At six degrees an update a quarter turn takes 15. The state changes in the same update that
    // reaches the target.
    if (turn_yaw(raider, target_yaw, 6)) raider.state = raider.state_after_turn;
    draw_banking(raider);
}

void turn_back_when_done(Raider raider) {
    // The clock has to exceed the duration, so a duration of 40 ends on count 41. A shot planned
    // for a later count would not be fired.
    if (raider.clock > raider.duration) turn_then(raider, Raider::YAW_AHEAD, CRUISING);
}

// Returns whether it has got to `y`.
bool line_up(Raider raider, s32 y, int speed) {
    // The result tells of the height alone. The nose follows the player meanwhile, and what is
    // left of the turn falls to the state that comes next.
    cur.y = approach(cur.y, y, speed);
    turn_yaw(raider, yaw_toward_player(), 4);
    draw_banking(raider);
    return cur.y == y;
}

void rise_for_fans(Raider raider) {
    // The yaw is taken once, here, so the fans go toward where the player was when the climb
    // ended.
    if (line_up(raider, Raider::HIGH_Y, 2)) turn_then(raider, yaw_toward_player(), SHOT_FANS, 40);
}

void fire_fan(Raider raider, Flank wing, std::initializer_list<int> turns) {
    play_launch_sound();
    const Vec3 gun = muzzle() + step_off_nose(raider, 80 * wing, 65);
    for (const int turn : turns) {
        spawn_orb(
            {.at = gun, .heading = facing_heading(raider) + turn, .speed = 23, .size = 40, .power = 150});
    }
    spawn_orb_flash();
}

void fire_fans(Raider raider) {
    const int clock = ++raider.clock;
    // The wings take turns, right on 7, 19 and 31 and left on 13, 25 and 37. Two fans of three and
    // four of five make 26 orbs.
    const Flank wing = is_one_of(clock, {7, 19, 31}) ? RIGHT : LEFT;
    if (is_one_of(clock, {7, 13})) fire_fan(raider, wing, {0, -4, 4});
    if (is_one_of(clock, {19, 25, 31, 37})) fire_fan(raider, wing, {0, -3, -6, 3, 6});
    turn_back_when_done(raider);
    draw_raider(raider);
}

void line_up_gun(Raider raider) {
    bob_at(PLAYER_PLANE);
    if (!line_up(raider, unbiased(raider.burst_y), 3)) return;
    // This has to come before the state is set below, because turn_then itself sets TURNING.
    turn_then(raider, yaw_toward_player(), GUN_BURST, 32);
    raider.state = AIMING;  // a turn that follows the player
}

struct Spray {
    int spread;  // headings to either side
    int least_speed, speed_range;
};

// Worked out afresh for each round, so the spray changes in mid-burst if the raider drops to 10000
// hit points. Whether the player was ahead was settled when the attack was chosen.
Spray spray_of(Raider raider) {
    const bool desperate = cur.hp <= 10000;
    if (raider.player_was_ahead) return desperate ? Spray{2, 32, 16} : Spray{2, 30, 12};
    return {desperate ? 5 : 3, 26, 12};
}

void fire_gun_burst(Raider raider) {
    const Vec3 gun = muzzle() + step_off_nose(raider, 0, 60);
    // Seven updates of glow come first, then one round on each count from 8 to 33, 26 in all.
    if (++raider.clock < 8) {
        spawn_gun_glow(gun - Vec3{0, 0, 1});
    } else {
        play_gun_rattle(0);
        const Spray spray = spray_of(raider);
        // With a spread of 2 the draw is 0 to 4, which gives -2 to +2 about the nose.
        const int heading = facing_heading(raider) - spray.spread + random_below(2 * spray.spread + 1);
        const int speed = spray.least_speed + random_below(spray.speed_range);
        spawn_orb({.at = gun, .heading = heading, .speed = speed, .size = 30, .power = 80});
        spawn_muzzle_flash({.z = cur.z - 2});  // it keeps the round's every-tick flag
    }
    turn_back_when_done(raider);
    draw_raider(raider);
}

// Sinks toward the player, throwing missiles out to both sides.
void fire_missile_pairs(Raider raider) {
    const s32 start_y = cur.y;
    cur.y = approach(cur.y, -10, 2);
    // The duration is 10 to 49, so it decides how many pairs fly: one up to 12, two from 13 to 19,
    // three from 20.
    const bool firing = is_one_of(++raider.clock, {7, 14, 21});
    if (firing) {
        for (const Flank flank : {LEFT, RIGHT}) {
            spawn_homing_missile({.at = offset_by((62 + raider.clock) * flank, -30, -flank),
                                  .heading = heading_on(flank, 10),
                                  .speed = 10,
                                  .body = MISSILE_BODY});
            spawn_muzzle_flash();
        }
        play_sound(SOUND_SLOT_SHOT1, -500);
    }
    if (raider.clock > raider.duration) {
        raider.state = CRUISING;
        // This is the clock's own byte. Left as it is, the count would read as a target already
        // passed once cruising resumes.
        raider.passed_target = false;
        raider.duration = 0;
    }
    draw_nodding(raider, start_y - cur.y, firing ? SPRITE_LAUNCHER_FIRING : SPRITE_LAUNCHER);
}

void rise_for_salvo(Raider raider) {
    const s32 start_y = cur.y;
    cur.y = approach(cur.y, Raider::HIGH_Y, 3);
    draw_nodding(raider, start_y - cur.y);
    if (cur.y != Raider::HIGH_Y) return;
    turn_then(raider, yaw_toward_player(), MISSILE_SALVO, 32);
    // draw_nodding has left the yaw at 180, which is straight ahead only without roll. The turn
    // that follows is drawn rolled, where ahead is 90.
    raider.yaw = Raider::YAW_AHEAD;
}

// The launchers empty from the inside out.
void fire_missile_salvo(Raider raider) {
    const bool firing = is_one_of(++raider.clock, {6, 11, 16, 20, 25, 30});
    if (firing) {
        for (const Flank wing : {RIGHT, LEFT}) {
            // The sideways step grows with the clock, from 41 on the first pair to 53 on the last.
            const Vec3 launcher = offset_by(0, 0, wing) + step_off_nose(raider, 180, 30) +
                                  step_off_nose(raider, 90 * wing, raider.clock / 2 + 38);
            spawn_homing_missile({.at = launcher,
                                  .heading = HEADING_DOWN,
                                  .speed = 15,
                                  .homing_rate = HOMING_EVERY_OTHER,
                                  .body = MISSILE_BODY});
            spawn_muzzle_flash();
        }
        play_sound(SOUND_SLOT_SHOT1, -500);
    }
    turn_back_when_done(raider);
    draw_banking(raider, firing ? SPRITE_LAUNCHER_FIRING : SPRITE_LAUNCHER);
}

}  // namespace

void attack(Raider raider) {
    switch (raider.state) {
        case TURNING: return turn(raider, raider.target_yaw);
        // The target is worked out again each update, so the turn ends only when the nose has
        // caught up with the player.
        case AIMING: return turn(raider, yaw_toward_player());
        case RISING_FOR_FANS: return rise_for_fans(raider);
        case SHOT_FANS: return fire_fans(raider);
        case LINING_UP_GUN: return line_up_gun(raider);
        case GUN_BURST: return fire_gun_burst(raider);
        case MISSILE_PAIRS: return fire_missile_pairs(raider);
        case RISING_FOR_SALVO: return rise_for_salvo(raider);
        case MISSILE_SALVO: return fire_missile_salvo(raider);
    }
}
