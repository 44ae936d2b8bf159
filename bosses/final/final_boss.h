// The final boss: a spinning shell and the three forms that come out of it, each out of the last one's wreck.
#pragma once

#include "bosses/boss.h"
#include "stage/backgrounds/moon.h"
#include "stage/motion.h"

enum FinalBossState : u8 {
    FINAL_BOSS_INTRO,
    FINAL_BOSS_SHELL_BREAK,

    FINAL_BOSS_FORM2_HOVER,
    FINAL_BOSS_FORM2_POWER_UP,
    FINAL_BOSS_FORM2_DASH,
    FINAL_BOSS_FORM2_VOLLEY = 8,
    FINAL_BOSS_FORM2_BREAK = 16,

    FINAL_BOSS_FORM3_HOVER,
    FINAL_BOSS_FORM3_STREAMS,
    FINAL_BOSS_FORM3_SWEEP,
    FINAL_BOSS_FORM3_PODS,
    FINAL_BOSS_FORM3_BARRAGE,
    FINAL_BOSS_FORM3_BREAK = 23,

    FINAL_BOSS_FORM4_HOVER,
    FINAL_BOSS_FORM4_DARTS,
    FINAL_BOSS_FORM4_SWARM,
    FINAL_BOSS_FORM4_MISSILES,
};

// It hovers on its Steering words, but for target_z: each form has a depth of its own.
struct FinalBoss {
    Actor& self;
    u8& state = self.b0;
    u8& leg_time = self.b2;  // until it picks a new place to hover to

    // The shell.
    s32& crack_clock = self.d2;

    // The second form.
    s32& throw_cooldown = self.d3;
    u8& power_up_clock = self.b2;
    u8& heading = self.b1;
    u8& dash_speed = self.b2;  // runs down; at 0 the next dash begins
    u8& has_dashed = self.b4;
    s32& volley_clock = self.d1;
    u16& flap_angle = self.w6;

    // The last two.
    u16& break_clock = self.w2;  // while the form before bursts
    u16& attack_clock = self.w5;
    u16& sweep_heading = self.w6;
    s32& sweeps_inward = self.d7;
    s32& launch_cooldown = self.d4;

    // Dying, when its Death clock has taken the place of its speed in depth.
    u16& core_speed_z = self.w4;

    void begin_attack(FinalBossState attack) { state = attack, attack_clock = 0; }
};

// A form is spent with fewer hit points than this.
constexpr int FINAL_BOSS_HP_FLOOR = 4000;
constexpr int FINAL_BOSS_HP_CAP = 65000;

// In updates, from when a form begins to burst.
constexpr int NEW_FORM_SHOWS = 60, BREAK_TIME = 90;
// Where its pictures are. The last form brings its own.
constexpr int FINAL_BOSS_SHEET = 4;

// Its pods, missiles, blades and streams are mostly given no collision box of their own: each keeps the one
// an earlier spawn of the same update left in the template, which is none at all unless something came
// first. The ship's own small box still meets them, and the ship's shots are wide enough to hit them.
inline Vec3 carried_box() { return spawn.half_sizes(); }

// One update of each state, or of a form's hovering and all its attacks.
void fight_in_shell(FinalBoss boss);
void crack_shell(FinalBoss boss);
void fight_wingless(FinalBoss boss);
void grow_wings(FinalBoss boss);
void dash_about(FinalBoss boss);
void fire_spin_volley(FinalBoss boss);
void burst_into_third_form(FinalBoss boss);
void fight_as_third_form(FinalBoss boss);
void burst_into_last_form(FinalBoss boss);
void fight_as_last_form(FinalBoss boss);
void shatter(FinalBoss boss);

// Counts the present leg of a hover down. True when it is over, and a new one is due.
bool needs_new_leg(FinalBoss boss);
// Two draws: a height in the upper half, out of `rise` of them, then how long the leg lasts.
void begin_leg(FinalBoss boss, int x, int rise);
// Ends a change of form: the boss is at rest, and hovers where it is for a first leg.
void hover_on_the_spot(FinalBoss boss, FinalBossState hovering);
// One draw: the length of a leg that is a little longer.
int roll_long_leg();

inline bool form_is_spent() { return cur.hp < FINAL_BOSS_HP_FLOOR; }
void regain_hit_points(int amount);
// Keeps a spent form alive until the stage's route has caught up. Hitting it then pays `bonus`.
void hold_out(int bonus);
// It starts no attack while the tunnel's mouth draws near.
bool feels_like_attacking();

void spawn_final_boss_drone();
