// The ocean: down from the clouds, low over the sea, up through the fleet, and down again into a storm.
#include "core/actors/script_reader.h"
#include "core/data/graphics_level.h"
#include "core/data/random.h"
#include "core/data/scene.h"
#include "render/camera.h"
#include "render/device/device.h"
#include "render/overlays.h"
#include "render/palette.h"
#include "render/pixel_layout.h"
#include "render/sheets.h"
#include "stage/backgrounds/backgrounds.h"
#include "stage/boss_entries.h"
#include "stage/motion.h"
#include "stage/scenery/scenery.h"

namespace {

// Takes the camera through seven phases of flight, from high cloud down to the sea, up among the
// ships and down into a storm. update_ocean tests them in order, and each phase moves the camera,
// draws its haze and calls enter when its distance, height or lap count is reached. Over the sea
// the camera circles within one period around y = 0; the cloud bank lies far off, and haze covers
// the jumps between the two. Since phase_count means something different in each phase, enter
// clears it.
enum Phase { HIGH_UP = 0, FIRST_DIVE = 1, SKIMMING = 10, CLIMBING, AMONG_CLOUDS, SECOND_DIVE, STORM };

constexpr s32& phase_count = stage_vars[2];  // each phase counts something of its own in it
constexpr s32& cloud_entry = stage_vars[3];  // updates since the climb reached the cloud
constexpr s32& mist_thinning = stage_vars[4];
constexpr s32& lightning_clock = stage_vars[6];

constexpr int SHEET_SEA = 5;
constexpr s32 SEA_PERIOD = 2112;
constexpr s32 CLOUD_LEVEL = 2000;
constexpr s32 CLOUD_BANK_Y = 47000;
constexpr s32 HAZE_DEPTH = -10;  // over the ships, under the HUD
constexpr int THIN_HAZE = 90;

// The stations lie 25 short on every axis because up to 49 is added at random. The first thus
// spreads over 295 to 344 across, centred near 320, and its mirror image over -345 to -296.
constexpr Vec3 WINGMEN[] = {{295, -225, -25}, {615, -425, -25}, {-345, -225, -25}, {-665, -425, -25}};

void enter(Phase phase) {
    stage_progress = phase;
    phase_count = 0;
}

void raise_to(s32& value, s32 limit) {
    if (value < limit) ++value;
}

struct CloudBank {
    int count;
    int width;
    s32 first_y, y_divisor;
    s32 first_z, depth;
};

void spawn_clouds(const CloudBank& bank) {
    for (int i = 0; i < bank.count; ++i) {
        const int sprite = SPRITE_CLOUD + random_below(13);
        const s32 x = random_below(bank.width) - bank.width / 2;
        // A larger divisor packs the clouds closer together along the route: 16 gives a quarter of
        // the spread of 4.
        const s32 y = bank.first_y + next_random() / bank.y_divisor;
        const s32 z = bank.first_z + random_below(bank.depth);
        spawn_scenery_sprite({.sprite = sprite,
                              .kind = DRAW_ADDITIVE_HALF,
                              .at = {x, y, z},
                              .size = 100 + random_below(200),
                              .limit_y = 320});
    }
}

void spawn_formation(Vec3 leader) {
    spawn_fleet_warship(leader);
    for (const Vec3 station : WINGMEN) {
        Vec3 at = leader + station;
        at.x += random_below(50);
        at.y += random_below(50);
        at.z += random_below(50);
        spawn_fleet_warship(at);
    }
}

void spawn_fleet() {
    for (int i = 0; i < 6; ++i) {
        const s32 x = random_below(800) - 400;
        const s32 y = 30950 + next_random() / 4;
        spawn_formation({x, y, 3250 + random_below(250)});
    }
    for (int i = 0; i < 5; ++i) {
        const s32 x = random_below(400) - 200;
        // With steps of 240 and at most 149 of scatter, successive leaders stay in order and at
        // least 91 apart.
        const s32 y = 34475 + 240 * i + random_below(150);
        spawn_formation({x, y, 3000 + random_below(200)});
    }
}

// Returns whether the camera jumped back.
bool wrap_over_sea() {
    // Keeps the camera near the middle of the three sea planes. The overshoot survives the jump,
    // so the motion stays even.
    if (camera_y <= SEA_PERIOD / 2) return false;
    camera_y -= SEA_PERIOD;
    return true;
}

// The haze that hides a cut: thin over the last `lead` updates, then thickening over the last `close`.
bool fly_into_cloud(s32 edge_y, int lead, int close, int steps, int thin_pace) {
    // Distances are given in updates at the present speed, and a lower haze value is denser. In
    // the opening cruise, at speed 14 with the edge at -28880, thin haze starts at -29328 and
    // thickening at -29174; the value then falls by 4 an update from 90. phase_count must be zero
    // on arrival, or the haze would start too dense.
    if (camera_y >= edge_y - close * scroll_speed) {
        draw_cloud_haze(HAZE_DEPTH, THIN_HAZE - 4 * phase_count, 2);
        raise_to(phase_count, steps);
        return true;
    }
    if (camera_y < edge_y - lead * scroll_speed) return false;
    draw_cloud_haze(HAZE_DEPTH, THIN_HAZE, thin_pace);
    return true;
}

// Halves the colours in the top 160 rows of the sheet, in place. Every call halves what is there,
// so two calls on the same pixels leave a quarter of the brightness.
void darken_sea() {
    if (!sheets_exist() || !make_ready(*sheet_surfaces[SHEET_SEA])) return;
    const PixelLayout layout = layout_of(pixel_format);
    for (int y = 0; y < 160; ++y) {
        for (u16& pixel : std::span(sheet_surfaces[SHEET_SEA]->row(y), SHEET_WIDTH)) {
            Channels colour = layout.split(pixel);
            for (u16* channel : {&colour.red, &colour.green, &colour.blue}) *channel /= 2;
            pixel = layout.join(colour);
        }
    }
    // The memory copy and the textures are taken from the surface, so they have to be renewed
    // after the pixels change.
    copy_surface_to_memory(SHEET_SEA);
    rebuild_surface_textures(SHEET_SEA);
}

void cruise_high_up() {
    camera_y += scroll_speed;
    fly_into_cloud(-28880, 32, 21, 18, 2);
    if (camera_y < -28930) return;
    enter(FIRST_DIVE);
    // From here the camera circles around zero over the sea. The clouds spawned below wait near
    // CLOUD_BANK_Y, where climb will put it.
    camera_y = 0;
    spawn_clouds(
        {.count = 50, .width = 600, .first_y = 46800, .y_divisor = 16, .first_z = 2600, .depth = 500});
    spawn_clouds(
        {.count = 200, .width = 600, .first_y = 49000, .y_divisor = 4, .first_z = 3000, .depth = 1000});
}

void dive(s32 top_speed, s32 steepest, Phase next) {
    camera_y += scroll_speed;
    // The division gives a gentle start: no drop for the first four updates, then one unit more
    // every four, up to 12 an update.
    camera_z -= phase_count / 4;
    raise_to(scroll_speed, top_speed);
    wrap_over_sea();
    if (camera_z > 1800) draw_cloud_haze(HAZE_DEPTH, THIN_HAZE, 2);
    raise_to(phase_count, steepest);
    if (camera_z >= 0) return;
    enter(next);
    camera_z = 0;
}

void race_over_sea() {
    camera_y += scroll_speed;
    raise_to(scroll_speed, 64);
}

void skim() {
    race_over_sea();
    // The count goes up only when the camera jumps back, so the phase lasts 42 periods of sea,
    // whatever the speed.
    if (wrap_over_sea() && ++phase_count == 42) enter(CLIMBING);
}

void climb() {
    fill_screen(SPRITE_OCEAN_HIGH_VIEW, COLOUR_BLUE);
    s32& climb_rate = phase_count;
    // Before the cloud the camera trades speed for climb, up to 25 units an update. Once inside it
    // does the reverse, and at half the pace, since just the odd updates count.
    if (cloud_entry == 0) {
        if (scroll_speed > 8) --scroll_speed;
        raise_to(climb_rate, 50);
    } else if (odd_update()) {
        raise_to(scroll_speed, 32);
        if (climb_rate > 4) --climb_rate;
    }
    camera_y += scroll_speed;
    camera_z += climb_rate / 2;
    // After the jump to the cloud bank, wrapping would pull the camera back toward the sea a
    // period at a time.
    if (camera_y < CLOUD_BANK_Y) wrap_over_sea();

    if (camera_z > CLOUD_LEVEL && cloud_entry < 19) {
        draw_cloud_haze(HAZE_DEPTH, 5 * cloud_entry, 3);
        // The first update in the cloud draws the haze at 0, its densest, and hides the jump in y.
        // The haze then thins by 5 an update until it reaches 90.
        if (cloud_entry++ == 0) camera_y = CLOUD_BANK_Y;
    } else if (camera_z > 1800 && cloud_entry < 19) {
        draw_cloud_haze(HAZE_DEPTH, THIN_HAZE, 3);
    }
    if (camera_z <= 3000) return;
    enter(AMONG_CLOUDS);
    camera_z = 3000;
    ambient_light = 0.1;
    // Done here, while the sea is far below, so that it is dark by the time the storm comes.
    darken_sea();
}

// A mist below the ships gathers, and clears again just before the end.
void cross_mist() {
    constexpr s32 MIST_END = 61000;
    // Outside the mist the count is held at zero, so the mist gathers from thin and fly_into_cloud
    // later finds the counter clear.
    if (camera_y < MIST_END - 360 * scroll_speed || camera_y >= MIST_END) {
        phase_count = 0;
        return;
    }
    // The value falls from 90 to 50 as phase_count rises to 40, and mist_thinning brings it back
    // to 90 over the last 40 updates.
    draw_cloud_haze(200, THIN_HAZE - phase_count + mist_thinning, 1);
    raise_to(phase_count, 40);
    if (camera_y >= MIST_END - 40 * scroll_speed) raise_to(mist_thinning, 40);
}

void sail_among_clouds() {
    constexpr s32 BANK_END = 62000;
    if (scene_tick % 5 == 0 && scroll_speed > 8) --scroll_speed;
    camera_y += scroll_speed;
    fill_screen(SPRITE_OCEAN_HIGH_VIEW, COLOUR_BLUE);
    // The two share phase_count and must not run in the same update. At speed 8 the mist ends at
    // 61000 and the cloud's haze starts at 61616, which leaves time for the reset.
    if (!fly_into_cloud(BANK_END, 48, 19, 19, 1)) cross_mist();
    if (camera_y < BANK_END) return;
    enter(SECOND_DIVE);
    mist_thinning = 0;
    camera_y = 0;
    camera_z = CLOUD_LEVEL;
}

void strike_lightning() {
    const int heading = random_heading();
    const int segments = 5 + random_below(5);
    const s32 x = random_below(640) - 320;
    const s32 y = random_below(640) - 320;
    spawn_lightning({x, y, focal_length + 400 + random_below(80)}, heading, segments);
    // The script is read next. A flagship that inherited the bolt's registers would take them for a lost
    // cannon and for drones that never come back.
    reset_spawn_template();
}

void flash(OverlayType type) {
    draw_haze({.type = type, .depth = HAZE_DEPTH, .dim = THIN_HAZE, .offset = cloud_offset(2)});
}

void ride_storm() {
    race_over_sea();
    // A strike sets the clock to 25, and the two flashes follow in the next two updates. No new
    // strike can be drawn until the clock is back at zero, so strikes are at least 25 updates
    // apart.
    if (lightning_clock == 0 && one_in(50)) lightning_clock = 25;
    if (lightning_clock == 25) strike_lightning();
    if (lightning_clock == 24) flash(OVERLAY_FLASH);
    if (lightning_clock == 23) flash(OVERLAY_FAINT_FLASH);
    if (lightning_clock > 0) --lightning_clock;
    if (wrap_over_sea()) ++phase_count;
}

}  // namespace

void darken_sea_if_due() {
    // Relies on the order of Phase: climb darkens the sheet as it enters AMONG_CLOUDS, and the
    // later phases need it dark too.
    if (stage_progress >= AMONG_CLOUDS) darken_sea();
}

void set_up_ocean() {
    scroll_speed = 14;
    // One plane under the camera and one on either side cover the sea while wrap_over_sea keeps
    // the camera near the middle.
    for (const s32 y : {0, 2092, -2092}) {
        spawn_scenery_sprite({.sprite = SPRITE_OCEAN_SEA,
                              .kind = DRAW_OPAQUE,
                              .at = {0, y, 2000},
                              .size = 1320,
                              .limit_y = SEA_PERIOD});
    }
    spawn_backdrop_planes();
    spawn_clouds({.count = 100,
                  .width = 400,
                  .first_y = -50000,
                  .y_divisor = 1,
                  .first_z = CLOUD_LEVEL,
                  .depth = 500});
    spawn_fleet();
    set_up_view({0, -50000, CLOUD_LEVEL}, {.intensity = 1.0, .ambient = 0.25, .depth_cue = 35});
}

void update_ocean() {
    turn_light(-0.8);
    if (scenery_off) fill_screen(SPRITE_OCEAN_HIGH_VIEW, COLOUR_BLUE);
    // The haze value climbs from 45 to 100 over these updates, so the cloud clears gradually,
    // while the offset runs from 95 down to 4 every 25 updates.
    if (scene_tick <= 110) {  // the stage opens inside a cloud
        draw_haze({.type = OVERLAY_CLOUD,
                   .depth = HAZE_DEPTH,
                   .dim = scene_tick / 2 + 45,
                   .offset = 95 - truncated(scene_tick % 25 * 3.8)});
    }
    // A phase that ends hands over to the next within the same update.
    if (stage_progress == HIGH_UP) cruise_high_up();
    // These are separate tests in the order of the flight, not a switch, so a phase entered above
    // is picked up here at once.
    if (stage_progress == FIRST_DIVE) dive(64, 51, SKIMMING);
    if (stage_progress == SKIMMING) skim();
    if (stage_progress == CLIMBING) climb();
    if (stage_progress == AMONG_CLOUDS) sail_among_clouds();
    if (stage_progress == SECOND_DIVE) dive(40, 50, STORM);
    if (stage_progress == STORM) ride_storm();
    read_stage_script(stage_script_data);
}
