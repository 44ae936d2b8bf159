// The final boss's entry, its states, and what its forms have in common.
#include "bosses/final/final_boss.h"

#include "bosses/behaviours.h"
#include "core/actors/hits.h"
#include "core/data/play_field.h"
#include "core/data/run_state.h"
#include "stage/boss_entries.h"

namespace {

constexpr int FINAL_BOSS_HP = 55500;
constexpr int FINAL_BOSS_POINTS = 65000;
constexpr u8 SHELL_HEADING = 228;  // no heading of the 64, and never read: the shell does not dash

// The hovering and the attacks of the third and the last form share one function each, which tells
// the states apart itself. The second form has a function for each state.
void fight(FinalBoss boss) {
    switch (boss.state) {
        case FINAL_BOSS_INTRO: return fight_in_shell(boss);
        case FINAL_BOSS_SHELL_BREAK: return crack_shell(boss);
        case FINAL_BOSS_FORM2_HOVER: return fight_wingless(boss);
        case FINAL_BOSS_FORM2_POWER_UP: return grow_wings(boss);
        case FINAL_BOSS_FORM2_DASH: return dash_about(boss);
        case FINAL_BOSS_FORM2_VOLLEY: return fire_spin_volley(boss);
        case FINAL_BOSS_FORM2_BREAK: return burst_into_third_form(boss);
        case FINAL_BOSS_FORM3_HOVER:
        case FINAL_BOSS_FORM3_STREAMS:
        case FINAL_BOSS_FORM3_SWEEP:
        case FINAL_BOSS_FORM3_PODS:
        case FINAL_BOSS_FORM3_BARRAGE: return fight_as_third_form(boss);
        case FINAL_BOSS_FORM3_BREAK: return burst_into_last_form(boss);
        case FINAL_BOSS_FORM4_HOVER:
        case FINAL_BOSS_FORM4_DARTS:
        case FINAL_BOSS_FORM4_SWARM:
        case FINAL_BOSS_FORM4_MISSILES: return fight_as_last_form(boss);
    }
}

}  // namespace

// Tests before it counts, so the unsigned byte cannot wrap below 0. A leg of 32 answers false 32
// times and then true. It stays true until the caller sets a new leg time.
bool needs_new_leg(FinalBoss boss) {
    if (boss.leg_time == 0) return true;
    --boss.leg_time;
    return false;
}

void begin_leg(FinalBoss boss, int x, int rise) {
    // With a rise of 88 the height falls between -32 and -119. The leg then lasts 20 to 49
    // updates.
    Steering{cur}.set_target({x, -32 - random_below(rise)});
    boss.leg_time = 20 + random_below(30);
}

int roll_long_leg() { return 30 + random_below(20); }

void hover_on_the_spot(FinalBoss boss, FinalBossState hovering) {
    Steering steering{cur};
    // Making its own place the target matters as much as stopping it: with the old target left in,
    // the boss would glide off again at the next steering.
    steering.set_target({cur.x, cur.y});
    steering.set_speed({});
    boss.leg_time = roll_long_leg();
    boss.state = hovering;
}

void regain_hit_points(int amount) { cur.hp = std::min(cur.hp + amount, FINAL_BOSS_HP_CAP); }

void hold_out(int bonus) {
    if (!form_is_spent()) return;
    // Exactly the floor no longer counts as spent, so the bonus is not paid again until another
    // hit takes it below.
    cur.hp = FINAL_BOSS_HP_FLOOR;
    pay_bonus(bonus, 5);
}

// The stage is tested first, so no difficulty roll is made at the tunnel's mouth.
bool feels_like_attacking() { return stage_progress != MOON_TUNNEL_MOUTH && difficulty_roll(800); }

void spawn_final_boss() {
    prepare_actor(ACTOR_FINAL_BOSS, {0, -200, PLAYER_PLANE}, enemy_body({25, 40, 25}, 130, FINAL_BOSS_HP));
    FinalBoss boss{spawn};
    boss.state = FINAL_BOSS_INTRO;
    boss.heading = SHELL_HEADING;
    // The entry counts as a first leg: it flies in from above towards the middle for 32 updates
    // before it picks a place of its own.
    boss.leg_time = 32;

    Steering steering{spawn};
    steering.set_speed({0, 10, 5});
    steering.set_target({0, 0});
    spawn_root_actor();
}

void update_final_boss() {
    const FinalBoss boss{cur};
    // Must come before take_hits(), so that a time-out is seen as DYING in this same update.
    time_out_at(200);
    switch (take_hits(FINAL_BOSS_POINTS)) {
        case Fate::ALIVE: return fight(boss);
        // Falls through so that the death starts in the update of the kill, with its clock still
        // at 0.
        case Fate::KILLED: stage_progress = MOON_TUNNEL_EXIT; [[fallthrough]];
        case Fate::DYING: return shatter(boss);
    }
}
