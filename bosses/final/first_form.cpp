// The final boss in its shell, a spinning top that leaves the fighting to its drones.
#include "bosses/final/final_boss.h"
#include "bosses/spinning_top.h"
#include "bosses/wreckage.h"
#include "core/audio/sound.h"
#include "core/data/play_field.h"
#include "core/data/run_state.h"
#include "stage/caption.h"
#include "stage/effects/explosions.h"

namespace {

void steer() { steer_velocity_words({6, 6, 4}, 2, PLAYER_PLANE + 16); }

void start_cracking(FinalBoss boss) {
    stage_progress = MOON_DESCENT;
    Steering{cur}.set_target({0, -32});
    cur.half_y = 30;
    // The two clocks are separate words. crack_clock times this break, and volley_clock is made
    // ready for the second form.
    boss.crack_clock = boss.volley_clock = 0;
    boss.state = FINAL_BOSS_SHELL_BREAK;
}

void hatch(FinalBoss boss) {
    // Leaves one update of hovering before a new place is due.
    boss.leg_time = 1;
    boss.heading = roll_heading_near(HEADING_DOWN);
    cur.z = PLAYER_PLANE;
    cur.set_half_sizes({20, 20, 12});
    spawn_caption(CAPTION_FINAL_BOSS);
    boss.state = FINAL_BOSS_FORM2_HOVER;
}

}  // namespace

void fight_in_shell(FinalBoss boss) {
    steer();
    if (needs_new_leg(boss)) begin_leg(boss, random_below(200) - 100, 88);
    if (difficulty_roll(450)) spawn_final_boss_drone();
    // Whichever comes first: 17500 points of damage from the full 55500, or the stage's clock at
    // 8800. The shell is still drawn below, so the change leaves no empty picture.
    if (cur.hp < 38000 || stage_time_left <= 8800) start_cracking(boss);
    draw_spinning_top();
}

void crack_shell(FinalBoss boss) {
    steer();
    if (++boss.crack_clock % 2 == 1) play_sound(SOUND_SLOT_EXP, -500);
    throw_fire_and_debris();
    spawn_wreck_sparks(3);
    // True at 41. By then the explosion has sounded on every odd count from 1, 21 times.
    if (boss.crack_clock > 40) hatch(boss);
    draw_spinning_top();
}
