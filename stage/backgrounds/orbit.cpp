// In orbit: a station slides away over the planet, and rings of debris wheel past.
#include "core/actors/script_reader.h"
#include "core/data/random.h"
#include "core/data/scene.h"
#include "core/data/stage_state.h"
#include "render/camera.h"
#include "render/palette.h"
#include "stage/backgrounds/backgrounds.h"
#include "stage/scenery/scenery.h"

namespace {

// Places the scenery of the orbit stage and then changes the scene by the clock. set_up_orbit puts
// the planet and the pieces of STATION in place once; update_orbit runs each update, and
// follow_timeline within it compares scene_tick with fixed moments to spawn flybys and rings. They
// share scroll_speed, which set-up starts, the timeline changes and update_orbit adds to camera_y.
constexpr SpriteId LONG = SPRITE_ORBIT_STATION, SHORT = SPRITE_ORBIT_STATION + 1;

struct StationPiece {
    SpriteId sprite;
    Vec3 at;
};
constexpr StationPiece STATION[] = {
    {LONG, {80, -2000, 64}},   {SHORT, {-400, -1600, 32}}, {SHORT, {380, -1350, 64}},
    {LONG, {-320, -1100, 48}}, {SHORT, {620, -850, 0}},    {SHORT, {310, -675, 0}},
    {LONG, {-40, -450, -20}},  {SHORT, {-720, -125, 16}},  {LONG, {320, 250, -40}},
    {SHORT, {-400, 160, 32}},  {SHORT, {380, 320, 64}},    {LONG, {-320, 585, 48}},
    {LONG, {1310, 640, 0}},    {SHORT, {620, 850, 0}},     {SHORT, {310, 1020, 0}},
    {SHORT, {-1240, 1120, 0}}, {LONG, {-40, 1289, -20}},
};

void spawn_rings() {
    spawn_ring_scenery({.sprite = SPRITE_ORBIT_SKY,
                        .y = 20000,
                        .size = 6500,
                        .limit_x = 640,
                        .radius = 10000,
                        .angle = 110});
    // Each star takes its draws in the order sprite, height, radius, angle; another order would
    // scatter the stars differently for the same random sequence.
    for (int i = 0; i < 75; ++i) {
        const int sprite = SPRITE_SMALL_STAR + random_below(3);
        // A draw of 16384 gives 0, so smaller draws give negative heights and larger ones
        // positive.
        const s32 y = next_random() * 100 - 1638400;
        const int radius = 6000 + random_below(6000);
        spawn_ring_scenery({.sprite = sprite,
                            .y = y,
                            .size = 3000,
                            .limit_x = 640,
                            .radius = radius,
                            .angle = random_below(360)});
    }
    spawn_ring_scenery(
        {.sprite = SPRITE_GLOBE, .y = 88000, .size = 180, .limit_x = 320, .radius = 550, .angle = 0});
    spawn_ring_scenery(
        {.sprite = SPRITE_GLOBE + 1, .y = 88000, .size = 160, .limit_x = 320, .radius = 550, .angle = 240});
    ring_angle = 90;
    scroll_speed = 8;
}

// Single events compare for equality, so a tick that is skipped loses its event and a tick seen
// twice repeats it.
void follow_timeline() {
    if (scene_tick < 1760) camera_z -= 2;
    if (scene_tick == 2400) {
        spawn_model_flyby(FLYBY_TUMBLING, {random_below(240) - 120, -2880, focal_length + 800});
    }
    if (scene_tick == 720) {
        spawn_model_flyby(FLYBY_SPINNING, {random_below(640) - 320, -2400, focal_length + 1100});
        spawn_rings();
    }
    // Starting from the 90 that spawn_rings sets, 200 steps of one bring the angle to 290, where
    // this stops.
    if (scene_tick > 3000 && ring_angle != 290) {
        ++ring_angle;
        scroll_speed = 6;
    }
    ring_drift = scene_tick >= 5800 && scene_tick <= 6400 ? 75 : 0;
    if (scene_tick == 6800) scroll_speed = 5;
    if (scene_tick >= 6800 && ++ring_angle >= 720) ring_angle = 0;
}

// Three tries at one in three give one particle per update on average, and at most three.
void strew_dust() {
    for (int i = 0; i < 3; ++i) {
        if (!one_in(3)) continue;
        const int variant = random_below(3);
        const s32 x = next_random() / 81 - 240;
        spawn_drift_particle(variant, {x, -120, focal_length + next_random() / 819});
    }
}

}  // namespace

void set_up_orbit() {
    spawn_scenery_sprite({.sprite = SPRITE_ORBIT_PLANET, .at = {0, 0, 2000}, .size = 3400, .limit_y = 2400});
    for (const StationPiece& piece : STATION) {
        spawn_scenery_sprite({.sprite = piece.sprite, .at = piece.at, .size = 400, .limit_y = 240});
    }
    scroll_speed = 7;
    set_up_view({0, -2400, 0}, {.intensity = 1.0, .ambient = 0.15, .depth_cue = 100});
}

void update_orbit() {
    turn_light(-0.65);
    read_stage_script(stage_script_data);
    fill_screen(SPRITE_ORBIT_SKY, COLOUR_BLACK);
    follow_timeline();
    // This comes after the timeline so that a new speed already counts in the update that sets it.
    camera_y += scroll_speed;
    strew_dust();
}
