// The final boss's end: it burns, shatters into its pixels, and leaves a glowing core adrift.
#include "bosses/final/final_boss.h"
#include "bosses/final/looks.h"
#include "bosses/final/particles.h"
#include "bosses/final/wounds.h"
#include "bosses/wreckage.h"
#include "core/audio/sound.h"
#include "core/input/force_feedback.h"
#include "render/camera.h"
#include "render/display.h"
#include "render/queue.h"
#include "stage/director.h"

namespace {

// The moments of its death.
constexpr int WINGS_GONE = 32, SHATTERED = 65, DUST_GONE = 120, STAGE_WON = 200;

void throw_crawling_flames(int count) {
    for (int i = 0; i < count; ++i) spawn_crawling_flame();
}

// Its pixels are set aside already now, and wait unseen.
void take_mortal_blow() {
    stop_sound(SOUND_SLOT_MUSIC);
    spawn_end_ring({.radius = 200, .style = RING_RIMMED});
    boss_white_flash();
    throw_crawling_flames(4);
    project_current_actor();
    build_particle_burst();
}

// Called for clocks 33 to 58. Five of these updates flash, and each of them throws three more
// flames.
void burn_fiercely(int clock) {
    const bool flashes = is_one_of(clock, {50, 52, 54}), flashes_faintly = is_one_of(clock, {55, 58});
    if (flashes) boss_white_flash();
    if (flashes_faintly) boss_faint_flash();
    if (flashes || flashes_faintly) throw_crawling_flames(3);
    if (clock % 2 == 1) play_sound(SOUND_SLOT_EXP, 1000);
    throw_fire_and_debris();
}

// From somewhere on the outline of its head and shoulders.
void spit_yellow_sparks() {
    const int degrees = random_below(120) - 60;
    // One angle with two radii, 24 across and 50 in height, gives a point on an upright ellipse.
    // The angle runs from -60 to 59 degrees.
    prepare_plain_spark(offset_by(step_at_angle(degrees, 24).x, step_at_angle(degrees, 50).y), SPARK_YELLOW);
    // The template is prepared once and only the flight is rolled anew, so all ten sparks leave
    // from the same point.
    for (int i = 0; i < 10; ++i) {
        roll_spark_flight(FAN_DOWNWARD);
        spawn_actor();
    }
}

// Called for clocks 1 to 64. The fireballs come on the odd clocks from 21 to 31, six times in all.
void burn(int clock) {
    if (is_within(clock, 21, WINGS_GONE) && clock % 2 == 1) {
        play_sound(SOUND_SLOT_EXP3, -200);
        throw_fireballs();
    }
    if (is_within(clock, WINGS_GONE + 1, 58)) burn_fiercely(clock);
    if (clock > 30) spit_yellow_sparks();
    draw_boss_body(SPRITE_FINAL_LAST_FORM);
    spray_sparks(22, FAN_ALL_ROUND);
    // Runs from 62 at clock 1 down to 0 at clock 32, the reverse of the count with which emerge()
    // spreads the wings.
    if (clock <= WINGS_GONE) draw_green_wings(2 * (WINGS_GONE - clock));
}

void fly_apart(int clock) {
    if (clock == SHATTERED) {
        rumble();
        // A kill has set this already. A time-out enters the death without passing that line, and
        // gets it here.
        stage_progress = MOON_TUNNEL_EXIT;
        play_great_blast();
        boss_faint_flash();
    }
    update_particle_burst();
    project_current_actor();
    draw_pixel_particles({.owner = PARTICLE_OWNER_BURST,
                          .mode = PARTICLE_AT_XY,
                          .at = {SCREEN_CENTRE_X, SCREEN_CENTRE_Y},
                          .depth = draw_depth,
                          .step = clock - 50,
                          .steps = 60});
}

void show_core() {
    project_current_actor();
    // The transparency is drawn anew each update, from 20 to 69, which makes the glow flicker.
    draw_sprite({.sprite = SPRITE_ROUND_GLOW, .kind = DRAW_ADDITIVE, .transparency = 20 + random_below(50)});
    project_view_point(offset_by(0, 5));
    draw_sprite({.sprite = SPRITE_FINAL_CORE, .depth = draw_depth + 3});
    spray_sparks(10, FAN_DOWNWARD);
}

void drift_to_the_middle(FinalBoss boss, int clock) {
    Steering steering{cur};
    // Sets the speeds to a biased zero once, before the first steering, because these words have
    // had other uses. It relies on being called with a clock of exactly DUST_GONE.
    if (clock == DUST_GONE) steering.speed_x = steering.speed_y = boss.core_speed_z = biased(0);
    steer_word(steering.speed_x, cur.x, 0, 6);
    steer_word(steering.speed_y, cur.y, -40, 6);
    // Within the band from 6 to 16 beyond the player's plane, the target is its own depth, so it
    // is not drawn anywhere. Outside the band it makes for the nearer edge.
    steer_word(boss.core_speed_z, cur.z, std::clamp(cur.z, PLAYER_PLANE + 6, PLAYER_PLANE + 16), 4);
    move_by(
        {unbiased(steering.speed_x) / 2, unbiased(steering.speed_y) / 2, unbiased(boss.core_speed_z) / 2});
}

}  // namespace

// The boss keeps its slot to the last, so its blades fly on.
void shatter(FinalBoss boss) {
    // The core is tested against the clock before it is counted up, the burning and the dust
    // against the clock after. So the dust starts at 65 with the core showing one update later,
    // and the drift begins in the update after the last dust.
    u16& clock = Death{cur}.clock;
    if (clock == 0) take_mortal_blow();
    if (clock >= SHATTERED) show_core();
    if (clock >= DUST_GONE) drift_to_the_middle(boss, clock);

    ++clock;
    if (clock < SHATTERED) burn(clock);
    if (is_within(clock, SHATTERED, DUST_GONE)) fly_apart(clock);
    // First true at 201, and true again in any later update.
    if (clock > STAGE_WON) clear_stage();
}
