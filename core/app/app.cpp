// The program's life: start-up, the window's events, shut-down.
#include "core/app/app.h"

#include <cstdlib>

#include "core/app/settings.h"
#include "core/app/tick.h"
#include "core/audio/cd_audio.h"
#include "core/audio/sound.h"
#include "core/data/ending.h"
#include "core/data/graphics_level.h"
#include "core/data/packs.h"
#include "core/data/program.h"
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "core/data/scene.h"
#include "core/input/input.h"
#include "core/input/replay.h"
#include "platform/system.h"
#include "platform/window.h"
#include "render/display.h"
#include "render/overlays.h"
#include "render/pixel_particles.h"

namespace {

constexpr u32 FIRST_SEED = 326946;

bool probe_directx_version() {
    dx_version = platform::offered_level();
    if (dx_version >= platform::LEVEL_INPUT) return true;
    report_platform_failure("this system offers no usable display and input");
    show_game_message(
        "DirectXがインストールされていないか、バージョンが古過ぎますので、\nブートを停止します。");
    return false;
}

bool open_main_window() {
    if (platform::open_window(GAME_TITLE, find_builtin_resource("IDI_ICON1", RESOURCE_ICON))) return true;
    report_platform_failure("cannot open the window");
    return false;
}

void take_up_settings() {
    read_save_data();
    apply_graphics_level();
    master_volume = save_data.effect_volume;
    roll_difficulty_rate();  // before the seeding, so always with the generator's first value
    seed_random(FIRST_SEED);
    scene = SCENE_LOGO;
    find_joystick();
}

bool open_devices() {
    if (!init_display()) return false;
    if (save_data.sound_mode == SOUND_MODE_CD) open_cd_audio(save_data.cd_drive);
    return init_sound() && load_sound_effects() && init_input();
}

void release_devices() {
    release_input();
    release_sound();
    release_display();
}

void release_the_rest() {
    close_cd_audio();
    platform::close_window();
    close_packs();
}

void release_everything() {
    release_devices();
    release_the_rest();
}

void handle_event(platform::Event event) {
    switch (event) {
        case platform::Event::CLOSE: request_shut_down(); break;
        case platform::Event::FOCUS_GAINED: app_active = true; break;
        case platform::Event::FOCUS_LOST: app_active = false; break;
        case platform::Event::SURFACES_LOST: lose_surfaces(); break;
        case platform::Event::CD_TRACK_ENDED: repeat_cd_track(); break;
    }
}

// The system hands out a page of memory when it is first written, which is slow. Left to the first stage,
// that would be most of the time that its load takes.
void claim_large_tables() {
    pixel_particles.fill({});
    brightness_map.fill(0);
    draw_list.fill({});
    polygon_list.fill({});
}

}  // namespace

bool start_up(const std::filesystem::path& folder) {
    program_folder = folder;
    if (!probe_directx_version() || !open_packs() || !open_main_window()) {
        release_everything();
        return false;
    }
    take_up_settings();
    if (!open_devices()) {
        // Only a failure that has shown its message goes on to save.
        if (shut_down_requested && !display_setup_failed) write_save_data();
        release_everything();
        return false;
    }
    claim_large_tables();
    demo_replays = find_builtin_resource("DEMODATA2", RESOURCE_RCDATA);
    pace_anchor_ms = platform::milliseconds();
    return true;
}

bool handle_events() {
    while (const std::optional<platform::Event> event = platform::next_event()) handle_event(*event);
    return !shut_down_requested;
}

// The message of a display lost in play comes once the devices are let go, while the window stands.
void shut_down() {
    write_save_data();
    release_devices();
    if (display_setup_failed) show_game_message("DirectDrawのセットアップに失敗2");
    release_the_rest();
}

int exit_code() { return run_failed ? EXIT_FAILURE : EXIT_SUCCESS; }

void platform::save_before_lost_display() { write_save_data(); }
