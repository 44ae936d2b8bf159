// The game's heartbeat.
#include "core/app/tick.h"

#include <algorithm>

#include "core/actors/collision.h"
#include "core/app/scene_load.h"
#include "core/audio/sound.h"
#include "core/data/packs.h"
#include "core/data/program.h"
#include "core/data/scene.h"
#include "core/data/stage_state.h"
#include "core/input/input.h"
#include "platform/window.h"
#include "render/display.h"
#include "render/draw_list.h"
#include "render/frame.h"

namespace {

// Runs the game one tick at a time: pause check, loading if the scene is new, actors, drawing when
// due, then the scene clock or the change of scene, and a wait for the rest of the tick. Ticks go
// in pairs, and scene_tick counts pairs. Loading hangs on scene_tick being 0, which is how
// end_scene gets the next scene loaded on the following tick.
constexpr int UPDATES_BETWEEN_TRIMS = 256;  // or all the music that has been heard would stay in memory

void show_frame() {
    render_frame();
    present_frame();
}

void step_pause_latch() {
    // The key is read once, and neighbouring steps need opposite states of it, so holding ESC
    // moves the latch only one step.
    const bool escape = key_held(platform::KEY_ESCAPE);
    if (pause_latch == PAUSE_RUNNING && !escape) pause_latch = PAUSE_ARMED;
    if (pause_latch == PAUSE_ARMED && escape) pause_latch = PAUSE_HELD;
    if (pause_latch == PAUSE_HELD && !escape) pause_latch = PAUSE_WAITING;
    if (pause_latch == PAUSE_WAITING && escape) pause_latch = PAUSE_RESUMED;
}

bool paused() {
    if (!app_active) {
        pause_latch = PAUSE_FOCUS_LOST;
        return true;
    }
    step_pause_latch();
    return pause_latch >= PAUSE_HELD;
}

// Shows the last frame again. This tick still runs; the next ones wait for ESC.
void return_to_window() {
    pause_latch = PAUSE_HELD;
    if (uses_3d_renderer()) restore_surfaces();
    show_frame();
}

void step_actors() {
    // The second tick of a pair keeps the draw lists and clears only the entries that belong to a
    // single tick.
    first_of_pair() ? clear_draw_lists() : clear_tick_draw_entries();
    read_input();
    clear_tick_flags();
    run_actors();
    collide_actors();
}

void draw_when_due() {
    if (--draw_countdown > 0) return;
    draw_countdown = save_data.draw_rate;
    show_frame();
}

void end_scene() {
    // Worked out before scene and tick_phase are overwritten below.
    const bool music_plays_on = scene == SCENE_TITLE && first_of_pair();
    for (int slot = music_plays_on ? SOUND_SLOT_SHOT0 : SOUND_SLOT_MUSIC; slot < SOUND_SLOT_COUNT; ++slot) {
        stop_sound(static_cast<SoundSlot>(slot));
    }
    free_actor_blocks();
    scene = next_scene;
    scene_tick = 0;
    tick_phase = 0;
}

void advance_scene_clock() {
    if (first_of_pair()) ++scene_tick;
    tick_phase ^= 1;
}

int tick_rate_adjust() {
    if (scene != SCENE_STAGE) return 0;
    switch (stage_number) {
        case STAGE_MOON_BASE: return -8;
        case STAGE_ORBIT:
        case STAGE_TOWER: return -4;
        case STAGE_OCEAN: return 4;
        default: return 0;
    }
}

// Each draw cycle is timed from the end of the one before, so time that is lost is not made up.
void wait_out_tick() {
    // With a draw rate of 2, the count is 1 after the tick that draws and 2 after the next. At a
    // tick rate of 100 and no adjustment they are due 20 and 40 ms after the anchor. Multiplying
    // first keeps rounding from adding up.
    const int ticks_in_cycle = save_data.draw_rate + 1 - draw_countdown;
    // A negative result would turn into a huge unsigned wait, hence the floor of 0.
    const u32 due_ms = std::max(ticks_in_cycle * 2000 / (tick_rate + tick_rate_adjust()), 0);
    const u32 elapsed_ms = platform::milliseconds() - pace_anchor_ms;
    if (elapsed_ms < due_ms) platform::sleep_ms(due_ms - elapsed_ms);
    if (draw_countdown == 1) pace_anchor_ms = platform::milliseconds();
}

}  // namespace

bool run_tick() {
    if (paused()) {
        platform::wait_for_event();
        return false;
    }
    if (pause_latch == PAUSE_FOCUS_LOST) return_to_window();

    if (scene_tick == 0) load_scene();
    if (scene_tick % UPDATES_BETWEEN_TRIMS == 0) trim_packs();
    step_actors();
    draw_when_due();
    scene_active ? advance_scene_clock() : end_scene();
    wait_out_tick();
    return true;
}
