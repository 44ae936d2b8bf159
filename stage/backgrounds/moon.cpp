// The last stage's camera: over the moon, up into space, and back toward the base.
#include "stage/backgrounds/moon.h"

#include "core/actors/script_reader.h"
#include "core/data/graphics_level.h"
#include "core/data/random.h"
#include "render/camera.h"
#include "render/palette.h"
#include "stage/backgrounds/backgrounds.h"

namespace {

// Moves the camera through a chain of phases held in stage_progress. Each update draws the
// landscape, lets follow_route run the current phase's function, and then reads the stage script;
// most phase functions also decide when to hand over. The clocks share a few stage_vars registers
// with one another and with the tunnel, so a phase has to leave them at the value the next one
// expects. Angles are in hundredths of a degree.
constexpr s32& sway_clock = stage_vars[11];
constexpr s32& escape_speed = stage_vars[11];  // in space
constexpr s32& turn_clock = stage_vars[12];
constexpr s32& climb_clock = stage_vars[13];
constexpr s32& spin_clock = stage_vars[14];

constexpr s32 FULL_TURN = 36000;
// Pitches count on past a full turn, so that the camera loops on its way to them.
constexpr s32 PITCH_TO_SPACE = 90000, PITCH_TO_BASE = 80000;

void fly_on() {
    // This is 120 ground tiles of 480, a whole and even number, so neither the tile grid nor its
    // alternating sprites shift at the jump. From 12400 it lands on -45200, where the stage
    // starts.
    constexpr s32 GROUND_PERIOD = 57600;
    camera_y += scroll_speed;
    if (camera_y >= 12400) camera_y -= GROUND_PERIOD;
}

// The result is not clamped, so it can pass the target by less than one step: 320 in threes ends
// at 239.
void slow_to(s32 speed, s32 step) {
    if (scroll_speed > speed) scroll_speed -= step;
}

void speed_up_to(s32 speed) {
    if (scroll_speed < speed) scroll_speed += 2;
}

void turn_by(s32 step) { camera_yaw = (camera_yaw + step) % FULL_TURN; }

void sway(double yaw_swing) {
    // One cycle lasts 720 updates. Height follows the sine and yaw the cosine, and as these are
    // steps, not positions, the two halves of a cycle cancel out.
    const double degrees = sway_clock++ % 720 * 0.5;
    camera_z += truncated(sin_degrees(degrees) * 5.2);
    camera_yaw += truncated(cos_degrees(degrees) * yaw_swing);
}

void descend() {
    slow_to(128, 2);
    fly_on();
    if (camera_z < 2400) camera_z += 20;
    camera_pitch = camera_pitch > 0 ? camera_pitch - 50 : 0;
    if (camera_pitch != 0 || camera_z < 2400) return;
    camera_z = 2400;
    sway_clock = 0;
    stage_progress = MOON_WEAVING;
}

void weave() {
    slow_to(128, 2);
    camera_pitch += truncated(sin_degrees(sway_clock % 360) * 50);
    sway(15);
    fly_on();
}

void level_out() {
    speed_up_to(220);
    camera_z = approach(camera_z, 2600, 7);
    camera_pitch = approach(camera_pitch, 0, 15);
    camera_yaw = approach(camera_yaw, 0, 15);
    fly_on();
    if (camera_z != 2600 || camera_pitch != 0 || camera_yaw != 0) return;
    sway_clock = 0;
    stage_progress = MOON_CHASE;
}

void chase() {
    speed_up_to(320);
    sway(30);
    fly_on();
    // If both draws succeed in one update, the left turn wins because it is written last.
    for (const MoonPhase turn : {MOON_TURN_RIGHT, MOON_TURN_LEFT}) {
        if (!one_in(1600)) continue;
        turn_clock = 0;
        stage_progress = turn;
    }
}

void turn_full_circle(s32 step) {
    turn_by(step);
    fly_on();
    if (++turn_clock == 300) stage_progress = MOON_CHASE;
}

void spin() {
    turn_by(240);
    fly_on();
    // 150 steps of 240 make 36000, so the spin can end only after a whole turn.
    if (++spin_clock != 150) return;
    spin_clock = 0;
    if (moon_spin_may_end != 1) return;
    // This register held moon_spin_may_end until now; without the reset pull_up would start its
    // count at 1.
    climb_clock = 0;
    stage_progress = MOON_UNWINDING;
}

void unwind() {
    slow_to(240, 3);
    turn_by(180);
    fly_on();
    camera_z = approach(camera_z, 3200, 7);
    // The yaw has just wrapped past a full turn, as from 35900 to 80, so setting it to zero moves
    // it by less than one step.
    if (camera_yaw >= 180) return;
    camera_yaw = 0;
    stage_progress = MOON_PULL_UP;
}

// The step shrinks with the angle left, which eases the turn: from level it starts at 90000 / 4500
// + 1 = 21 in pull_up.
void pitch_toward_space(s32 least_step) {
    camera_pitch =
        approach(camera_pitch, PITCH_TO_SPACE, (PITCH_TO_SPACE - camera_pitch) / 4500 + least_step);
}

void pull_up() {
    slow_to(240, 2);
    pitch_toward_space(1);
    camera_z = approach(camera_z, 4200, 3);
    fly_on();
    if (++climb_clock <= 120) return;
    climb_clock = 0;
    stage_progress = MOON_ASCENT;
}

void ascend() {
    constexpr s32 EDGE_OF_SPACE = -10000;
    slow_to(160, 2);
    fly_on();
    camera_z = approach(camera_z, EDGE_OF_SPACE, ++climb_clock / 15);
    if (camera_z == EDGE_OF_SPACE) {
        // distance_from_moon is the register climb_clock was counting in, so it must be cleared
        // before space uses it. In space camera_y stands still and the growing distance moves the
        // moon away instead.
        escape_speed = distance_from_moon = 0;
        camera_y = 100000;
        stage_progress = MOON_IN_SPACE;
    }
    pitch_toward_space(0);
}

void leave_moon_behind() {
    camera_pitch = approach(camera_pitch, 0, escape_speed / 2);
    distance_from_moon += escape_speed / 3;
    if (escape_speed < 200) ++escape_speed;
    if (distance_from_moon <= 60000) return;
    escape_speed = climb_clock = 0;
    stage_progress = MOON_TURN_BACK;
}

// The step grows to 80 an update here and shrinks again in ease_turn. Together they turn a level
// camera by 13685, about 137 degrees.
void turn_back() {
    camera_pitch = approach(camera_pitch, PITCH_TO_BASE, climb_clock / 2);
    if (++climb_clock > 160) stage_progress = MOON_TURN_BACK_EASING;
}

void ease_turn() {
    camera_pitch = approach(camera_pitch, PITCH_TO_BASE, climb_clock / 2 + 5);
    // Ending at exactly zero matters: approach_tunnel uses this register as the base's slide and
    // expects it to start there.
    if (--climb_clock == 0) stage_progress = MOON_TUNNEL_MOUTH;
}

void follow_route() {
    switch (stage_progress) {
        case MOON_CRUISE: return fly_on();
        case MOON_DESCENT: return descend();
        case MOON_WEAVING: return weave();
        case MOON_LEVELLING: return level_out();
        case MOON_CHASE: return chase();
        case MOON_TURN_RIGHT: return turn_full_circle(120);
        case MOON_TURN_LEFT: return turn_full_circle(-120);
        case MOON_SPIN: return spin();
        case MOON_UNWINDING: return unwind();
        case MOON_PULL_UP: return pull_up();
        case MOON_ASCENT: return ascend();
        case MOON_IN_SPACE: return leave_moon_behind();
        case MOON_TURN_BACK: return turn_back();
        case MOON_TURN_BACK_EASING: return ease_turn();
        case MOON_TUNNEL_MOUTH:
            camera_pitch = approach(camera_pitch, PITCH_TO_BASE, 5);
            return approach_tunnel();
        case MOON_TUNNEL: return fly_through_tunnel();
        case MOON_TUNNEL_EXIT: return leave_tunnel();
    }
}

}  // namespace

void set_up_moon() {
    scroll_speed = 320;
    camera_pitch = 1300;
    camera_yaw = 0;
    set_up_view({0, -45200, 1500}, {.intensity = 1.0, .ambient = 0.15, .depth_cue = 100});
    place_stars();
}

void update_moon() {
    if (!scenery_off) {
        turn_light(-0.8);
        // Drawn before follow_route, so the landscape shows the phase and camera position left by
        // the previous update.
        draw_moon_landscape();
    }
    follow_route();
    read_stage_script(stage_script_data);
    fill_screen(SPRITE_SCENE_PICTURE, COLOUR_BLACK);
}
