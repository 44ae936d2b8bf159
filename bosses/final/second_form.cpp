// The second form before it has wings: it hovers and throws pods, until it powers up.
#include "bosses/final/final_boss.h"
#include "bosses/final/looks.h"
#include "bosses/final/pod.h"
#include "bosses/final/weapons.h"
#include "bosses/final/wounds.h"
#include "bosses/wreckage.h"
#include "core/audio/sound.h"
#include "core/data/play_field.h"
#include "core/data/run_state.h"
#include "render/camera.h"
#include "render/palette.h"
#include "render/queue.h"

namespace {

// The moments of the power-up.
constexpr int CHARRED = 24, SILENCED = 28, RECOVERING = 40, WINGED = 80, POWERED_UP = 100;

constexpr u16 RING_BLUE = 0x7BFF, RING_RIM_BLUE = 0x420F;  // RGB565

void throw_pods(FinalBoss boss) {
    constexpr Vec3 POD_HALF = {6, 6, 6};
    play_launch_sound();
    // Three throws in four are burst pods with a short wait after them. The fourth is a pair of
    // spinners, which last longer, and so does the wait.
    if (random_below(4) < 3) {
        boss.throw_cooldown = 16;
        throw_pod_pair({.payload = POD_BURST,
                        .heading = 12,
                        .speed = 9 + random_below(5),
                        .body = enemy_body(POD_HALF, 150, 120)});
    } else {
        boss.throw_cooldown = 56;
        throw_pod_pair({.payload = POD_SPINNER,
                        .heading = 20,
                        .speed = 9 + random_below(7),
                        .body = enemy_body(POD_HALF, 120, 400)});
    }
}

void blow_up() {
    play_sound(SOUND_SLOT_EXP, 0);
    boss_faint_flash();
}

void crackle() {
    play_sound(SOUND_SLOT_SHOT2, -500);
    boss_white_flash();
}

void start_powering_up(FinalBoss boss) {
    regain_hit_points(24000);
    stage_progress = MOON_LEVELLING;
    // grow_wings advances the clock before it reads it, so its first update is number 1.
    boss.power_up_clock = 0;
    // Chosen now, but first followed by dash_on once the power-up is over.
    boss.heading = roll_heading_near(HEADING_DOWN);
    cur.z = PLAYER_PLANE;
    blow_up();
    boss.state = FINAL_BOSS_FORM2_POWER_UP;
}

// Lays a blackened copy of the sprite over the body. It uses the projection that draw_boss_body
// leaves, and so must come after it.
void draw_soot(DrawKind kind, int percent) {
    draw_sprite({.sprite = SPRITE_FINAL_SECOND_FORM,
                 .kind = kind,
                 .depth = draw_depth - 1,
                 .tint = percent,
                 .tint_colour = COLOUR_BLACK});
}

// Covers clocks 1 to 39. Fire and debris fly up to 27, with a bang on odd counts, and the body is
// charred from 24. The music stops at 28, and single embers crackle off at 28, 33 and 38.
void feign_death(int clock) {
    if (is_one_of(clock, {SILENCED, SILENCED + 5, SILENCED + 10})) {
        crackle();
        shed_ember(EMBER_PLAIN, cur.z - 2);
    }
    if (clock == SILENCED) stop_sound(SOUND_SLOT_MUSIC);
    if (clock < SILENCED) {
        if (clock % 2 == 1) play_sound(SOUND_SLOT_EXP, -500);
        throw_fire_and_debris();
    }
    draw_boss_body(SPRITE_FINAL_SECOND_FORM);
    if (clock >= CHARRED) draw_soot(DRAW_ROTATED_TINTED, 50);
}

void gather_strength(int clock) {
    // The update before the wings appear crackles for certain. The others do so by chance.
    if (clock == WINGED - 1 || one_in(5)) crackle();
    // One ember an update at clocks 40 to 51, then one more for every 12 updates, up to four at
    // 79.
    for (int embers = (clock - RECOVERING) / 12 + 1; embers > 0; --embers) shed_ember();
}

// An image of itself swells out of it and fades.
void draw_aura(int age) {
    // The swelling speeds up with age: 0 at first, 200 at age 10 and 800 at age 20, when the
    // transparency has gone from 20 to 80.
    const int swell = 2 * age * age;
    // The aura is drawn ahead of the body in the update, so it cannot rely on the body's
    // projection.
    project_current_actor();
    draw_sprite({.sprite = SPRITE_FINAL_SECOND_FORM,
                 .kind = DRAW_ADDITIVE,
                 .depth = draw_depth - 2,
                 .scale = {draw_scale_x + swell, draw_scale_y + swell},
                 .transparency = 20 + 3 * age});
}

void spread_wings(FinalBoss boss, int clock) {
    if (clock == WINGED) {
        play_music(MUSIC_SECOND_FORM);
        spawn_end_ring(
            {.radius = 150, .style = RING_RIMMED, .colour = RING_BLUE, .rim_colour = RING_RIM_BLUE});
    }
    if (one_in(12)) shed_ember();
    draw_aura(clock - WINGED);
    flap_blue_wings(boss);
    if (clock == WINGED) blow_up();
}

}  // namespace

void fight_wingless(FinalBoss boss) {
    steer_velocity_words({5, 5, 4}, 2, PLAYER_PLANE);
    if (needs_new_leg(boss)) begin_leg(boss, random_below(160) - 80, 88);
    if (boss.throw_cooldown != 0) --boss.throw_cooldown;
    // Running low on time starts the power-up just as losing the hit points does. The rest of the
    // update still runs, so the body is drawn on this one too.
    if (form_is_spent() || stage_time_left <= 7200) {
        start_powering_up(boss);
    } else if (difficulty_roll(1100) && boss.throw_cooldown == 0) {
        throw_pods(boss);
    }
    shed_ember_below(12000, 40);
    draw_boss_body(SPRITE_FINAL_SECOND_FORM);
}

void grow_wings(FinalBoss boss) {
    const int clock = ++boss.power_up_clock;
    if (clock < RECOVERING) return feign_death(clock);

    clock < WINGED ? gather_strength(clock) : spread_wings(boss, clock);
    draw_boss_body(SPRITE_FINAL_SECOND_FORM);
    // The soot fades by one an update, from 50 at clock 40 to 6 at clock 84, and so overlaps the
    // first updates with wings.
    if (const int soot = 50 - (clock - RECOVERING); soot > 5) draw_soot(DRAW_TINTED, soot);
    if (clock == POWERED_UP) {
        // dash_on takes this to 0 at the next odd update, and dash_about then starts the first
        // real dash. A start at 0 could be taken to -1 and miss the test for 0.
        boss.dash_speed = 1;
        boss.state = FINAL_BOSS_FORM2_DASH;
    }
}
