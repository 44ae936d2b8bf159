// The island fortress: in over the sea, a swing up to the sunset, then along the valley.
#include "core/actors/script_reader.h"
#include "core/data/graphics_level.h"
#include "core/data/stage_state.h"
#include "render/camera.h"
#include "render/palette.h"
#include "render/sheets.h"
#include "stage/backgrounds/backgrounds.h"
#include "stage/backgrounds/fortress_landscape.h"

namespace {

// Flies the camera over the sea for nine laps, then over an island where it pitches up and back
// before following the valley. Every update sets the lights, runs the current phase and reads the
// stage script last. Forward flight is a loop: fly_on throws the camera back by one lap, and the
// lap counts drive haze, height and speed. The sea's lap count and the island's swing share a
// register, so the handover must reset it.
enum Phase { APPROACH, ISLAND };
// The order matters: swing_camera pitches up for SLOWING and below, and down for the rest.
enum Swing { RISING, SLOWING, FALLING, LEVELLING, SWING_OVER };

constexpr s32& sea_lap = stage_vars[2];  // during the approach
constexpr s32& swing = stage_vars[2];    // over the island
constexpr s32& swing_speed = stage_vars[3];
constexpr s32& lap = stage_vars[4];
constexpr s32& haze_clock = stage_vars[6];

constexpr int SHEET_SUNSET = 6;  // the mid-boss takes it over
constexpr s32 HALF_SWING = 4500;

void light_the_evening() {
    aim_light(180, -0.9);
    light2_angle = 330;
    light_angle = 30;
    light_dir.z = light2_dir.z = -0.45;
    update_view_and_lights();
}

// Returns whether a lap was completed.
bool fly_on() {
    camera_y += scroll_speed;
    if (camera_y <= 18000) return false;
    // Subtracting a lap, not setting a position, keeps the overshoot: 18010 becomes -5990.
    camera_y -= LAP_LENGTH;
    return true;
}

void approach_over_sea() {
    if (scroll_speed > 120) --scroll_speed;
    set_origin({0, STRIP_START_Y, SEA_LEVEL});
    project_point_3d({}, {}, 150000);  // for the sea's depth: the mist lies just above it
    // At speed 120 a lap takes 200 updates, so these 160 steps, begun after the seventh lap,
    // finish before the ninth ends.
    if (sea_lap > 6 && haze_clock < 160) ++haze_clock;
    if (haze_clock != 0) draw_cloud_haze(draw_depth - 140, 100 - haze_clock / 3, 3);
    if (fly_on() && ++sea_lap > 8) {
        swing = RISING;
        haze_clock = lap = 0;
        stage_progress = ISLAND;
    }
    if (!scenery_off) draw_sea_strip();
}

// The camera climbs out of the valley, and at the end sinks again into the dusk.
void follow_height() {
    if (lap <= 15 && camera_z > -7000) camera_z -= 20;
    if (lap > 15 && camera_z < -4500) camera_z += 20;
    if (lap > 15 && ambient_light > 0.28) ambient_light -= 0.001;
    if (lap > 14 && depth_cue > 6) --depth_cue;
}

// Speed grows by 2 an update to the halfway pitch and then shrinks by 2, so the motion eases at
// both ends. From rest, the pitch passes 4500 at 4556 with speed 136, and braking carries it to a
// peak of 9248 before it falls the same way.
void swing_camera() {
    if (swing == SWING_OVER) return;
    camera_pitch += swing <= SLOWING ? swing_speed : -swing_speed;
    swing_speed += swing == RISING || swing == FALLING ? 2 : -2;
    if (swing == RISING && camera_pitch > HALF_SWING) {
        swing = SLOWING;
    } else if (swing == SLOWING && swing_speed <= 0) {
        swing = FALLING;
    } else if (swing == FALLING && camera_pitch < HALF_SWING) {
        swing = LEVELLING;
    } else if (swing == LEVELLING && (swing_speed <= 0 || camera_pitch <= 0)) {
        swing = SWING_OVER;
        camera_pitch = swing_speed = 0;
        // The swing is already over when draw_island tests it later in this update, so the sunset
        // is not drawn from the replaced sheet.
        swap_sheet(SHEET_SUNSET, "IDB_SPR-E04");
        boss_sheet_flag = 0;
    }
}

void draw_island() {
    const bool over_valley = swing == SWING_OVER;
    if (!scenery_off) {
        draw_buildings(lap);
        draw_terrain(over_valley, lap);
    }
    if (!over_valley) draw_sunset();
    if (scenery_off) return;
    if (over_valley) {
        draw_valley_floor();
    } else {
        draw_sea_strip();
    }
    draw_shadow_strip(over_valley, std::min(haze_clock / 4, 10));
}

void fly_over_island() {
    follow_height();
    swing_camera();
    if (haze_clock < 144) draw_cloud_haze(0, ++haze_clock / 3 + 52, 3);
    if (fly_on()) ++lap;
    // The view was last worked out before this update's climb and swing, so it is renewed ahead of
    // the drawing.
    update_view_and_lights();
    if (lap > 8 && scroll_speed > 80) --scroll_speed;
    draw_island();
}

}  // namespace

void set_up_fortress() {
    scroll_speed = 320;
    camera_pitch = camera_yaw = camera_roll = 0;
    set_up_view({0, 0, -500}, {.intensity = 1.15, .ambient = 0.34, .depth_cue = 10});
    light2_on = true;
    fixed_normal = {0, 0, -1};
}

void update_fortress() {
    light_the_evening();
    if (stage_progress == APPROACH) {
        approach_over_sea();
    } else {
        fly_over_island();
    }
    if (scenery_off) fill_screen(SPRITE_FORTRESS_SEA, COLOUR_BLUE);
    read_stage_script(stage_script_data);
}
