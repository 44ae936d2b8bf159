// The last form: a tall figure on green wings, which makes blades out of thin air.
#include "bosses/final/blade.h"
#include "bosses/final/final_boss.h"
#include "bosses/final/looks.h"
#include "bosses/final/wounds.h"
#include "bosses/shots/trail_missile.h"
#include "bosses/wreckage.h"
#include "core/audio/sound.h"
#include "core/data/play_field.h"
#include "stage/effects/explosions.h"

namespace {

constexpr int DESPERATE_HP = 12000;
// The last blade comes at 24, which leaves 8 updates before it hovers again.
constexpr int BLADE_ATTACK_TIME = 32;

// Two draws: somewhere to the boss's left, `nearest` + 0..`spread` - 1 away.
void conjure_aside(ActorType type, BladeTactic tactic, int nearest, int spread) {
    // The distance is drawn before the heading. The heading falls from 3 steps below HEADING_LEFT
    // to 4 above it; 100 and 80 give distances from 100 to 179.
    const int distance = nearest + random_below(spread);
    const int heading = HEADING_LEFT + 4 - random_below(8);
    conjure_blade({.type = type, .tactic = tactic, .heading = heading, .distance = distance});
}

// Relies on the tactics being numbered 0 and 1.
BladeTactic roll_tactic() { return static_cast<BladeTactic>(random_below(2)); }

void conjure_diver(FinalBoss boss) {
    const BladeTactic tactic = roll_tactic();
    conjure_aside(ACTOR_PIXEL_DIVER, tactic, 100, 80);
    // The boss stays in its hover state here, so this cooldown alone spaces out the attacks. It is
    // counted down once in this same update, so 16 allows the next attack 16 updates later.
    boss.launch_cooldown = tactic == BLADE_CUNNING ? 24 : 16;
}

void conjure_swinger(FinalBoss boss) {
    conjure_aside(ACTOR_PIXEL_SWINGER, roll_tactic(), 60, 60);
    boss.launch_cooldown = 16;
}

// A test for equality is enough because each attack counts its clock up by one per update just
// before this. Going back to hovering also clears the clock for the next attack.
void hover_after(FinalBoss boss, int duration) {
    if (boss.attack_clock == duration) boss.begin_attack(FINAL_BOSS_FORM4_HOVER);
}

void conjure_darts(FinalBoss boss) {
    if (is_one_of(++boss.attack_clock, {8, 16, 24})) {
        // Clocks 8, 16 and 24 give 0, 1 and 2, so the darts form at HEADING_LEFT and 2 and 4 steps
        // on from it.
        const int earlier_darts = boss.attack_clock / 8 - 1;
        conjure_blade(
            {.type = ACTOR_PIXEL_DART, .heading = HEADING_LEFT + 2 * earlier_darts, .distance = 120});
    }
    hover_after(boss, BLADE_ATTACK_TIME);
}

void conjure_swarm(FinalBoss boss) {
    constexpr ActorType BLADES[] = {ACTOR_PIXEL_DIVER, ACTOR_PIXEL_SWINGER, ACTOR_PIXEL_DART};
    if (is_one_of(++boss.attack_clock, {8, 16, 24}))
        conjure_aside(BLADES[random_below(3)], BLADE_DIRECT, 60, 60);
    hover_after(boss, BLADE_ATTACK_TIME);
}

void launch_missiles(FinalBoss boss) {
    // The clock is counted up here and only read on the lines below. The last launch is at 44, 20
    // updates before the attack ends.
    if (++boss.attack_clock == 6) play_sound(SOUND_SLOT_MECHA, 0);
    if (is_one_of(boss.attack_clock, {12, 23, 32, 38, 44})) launch_trail_missiles(TRAIL_GREEN, TRAIL_CURVING);
    hover_after(boss, 64);
}

void choose_attack(FinalBoss boss) {
    if (cur.hp < DESPERATE_HP) return boss.begin_attack(FINAL_BOSS_FORM4_SWARM);
    // A diver has two chances in five, each other attack one. Divers and swingers are conjured at
    // once while it hovers on; darts and missiles change the state and start in the next update.
    // Below DESPERATE_HP no draw is made.
    switch (random_below(5)) {
        case 0:
        case 3: return conjure_diver(boss);
        case 1: return conjure_swinger(boss);
        case 2: return boss.begin_attack(FINAL_BOSS_FORM4_DARTS);
        case 4: return boss.begin_attack(FINAL_BOSS_FORM4_MISSILES);
    }
}

void bide_time(FinalBoss boss) {
    // The cooldown is tested first, so no roll is made while it runs.
    if (boss.launch_cooldown == 0 && feels_like_attacking()) choose_attack(boss);
    shed_ember_below(DESPERATE_HP, 40);
    shed_ember_below(8000, 40);
    shed_ember_below(FINAL_BOSS_HP_FLOOR, 30);
    if (boss.launch_cooldown != 0) --boss.launch_cooldown;
}

void begin_long_leg(FinalBoss boss) {
    // Two statements fix the order of the draws, x before y. The height lies between -16 and -87.
    const s32 x = random_below(200) - 100;
    const s32 y = -16 - random_below(72);
    Steering{cur}.set_target({x, y});
    boss.leg_time = roll_long_leg();
}

// It can be destroyed only in the tunnel, where any hit finishes it once it is spent.
void cling_to_life() {
    // Anywhere else a spent form is lifted back to the floor, so it cannot die before the route
    // reaches the tunnel.
    if (stage_progress != MOON_TUNNEL) return hold_out(100);
    // The comparison includes the floor itself, because hold_out() leaves the boss at exactly that
    // value. The death is not started here: take_hits() finds the 0 in a later update.
    if (cur.hp <= FINAL_BOSS_HP_FLOOR) cur.hp = 0;
}

// The nearer its end, the more of them are yellow.
void trail_sparks() {
    for (int i = 0; i < 8; ++i) {
        // At 11999 hit points one spark in 12 is yellow, at 4000 one in 5, and below 1000 all of
        // them. Adding 1 keeps the odds from becoming one in 0.
        const bool yellow = cur.hp < DESPERATE_HP && one_in(cur.hp / 1000 + 1);
        prepare_plain_spark(cur.position(), yellow ? SPARK_YELLOW : SPARK_WHITE);
        roll_spark_flight(FAN_DOWNWARD);
        spawn_actor();
    }
}

void emerge(int age) {
    if (age == 0) play_sound(SOUND_SLOT_EXP, 0);
    if (age < 5) boss_white_flash();
    if (age == 5) boss_faint_flash();
    draw_boss_body(SPRITE_FINAL_LAST_FORM);
    // Grows from 0 to 62 as the age goes from 0 to 31, the last update of the break.
    draw_green_wings(2 * age);
    trail_sparks();  // the new form is whole from its first sight
}

}  // namespace

void burst_into_last_form(FinalBoss boss) {
    const int clock = ++boss.break_clock;
    if (clock == 1) stop_sound(SOUND_SLOT_MUSIC);
    if (clock % 2 == 1) play_sound(SOUND_SLOT_EXP, 0);
    throw_fire_and_debris();
    spawn_wreck_sparks();
    // Set again in each of the 21 updates from 40 to 60, not once.
    if (is_within(clock, 40, NEW_FORM_SHOWS)) armour_refill = 25;
    if (clock < NEW_FORM_SHOWS) {
        for (int i = 0; i < 2; ++i) shed_ember(EMBER_CLINGING);
        draw_boss_body(SPRITE_FINAL_THIRD_FORM);
    } else {
        emerge(clock - NEW_FORM_SHOWS);
    }
    // True at 91. The old music stopped at clock 1, so the whole change of form passes without
    // any.
    if (clock > BREAK_TIME) {
        play_music(MUSIC_LAST_FORM);
        hover_on_the_spot(boss, FINAL_BOSS_FORM4_HOVER);
    }
}

void fight_as_last_form(FinalBoss boss) {
    steer_velocity_words({5, 6, 4}, 2, PLAYER_PLANE);
    // The state is tested first, so the leg does not run down during an attack. The steering above
    // goes on in every state, and carries the boss towards its last target meanwhile.
    if (boss.state == FINAL_BOSS_FORM4_HOVER && needs_new_leg(boss)) begin_long_leg(boss);
    cling_to_life();
    switch (boss.state) {
        case FINAL_BOSS_FORM4_HOVER: bide_time(boss); break;
        case FINAL_BOSS_FORM4_DARTS: conjure_darts(boss); break;
        case FINAL_BOSS_FORM4_SWARM: conjure_swarm(boss); break;
        case FINAL_BOSS_FORM4_MISSILES: launch_missiles(boss); break;
    }
    draw_boss_body(SPRITE_FINAL_LAST_FORM);
    draw_green_wings();
    trail_sparks();
}
