// The stage director: sets the stage up, runs its background and script, and ends it.
#include "stage/director.h"

#include <optional>

#include "core/actors/script_reader.h"
#include "core/data/attract_demo.h"
#include "core/data/run_state.h"
#include "core/data/scene.h"
#include "core/input/input.h"
#include "render/overlays.h"
#include "render/palette.h"
#include "render/queue.h"
#include "stage/backgrounds/backgrounds.h"
#include "stage/behaviours.h"
#include "stage/caption.h"
#include "stage/hud.h"
#include "stage/player/ship.h"

namespace {

constexpr int BLACK_FRAMES = 3;
constexpr int FADE_STEP = 10;
constexpr s32 TIME_UP = 9;
constexpr int POINTS_PER_ARMOUR = 20;
constexpr int REPAIR_BETWEEN_STAGES = 500;

struct StagePlan {
    s32 time;
    CaptionNumber caption;
    void (*set_up)();
    void (*update)();  // also reads the script, at its own point
};

// The other stages have no plan: no ship comes, and so the game is over at once.
std::optional<StagePlan> plan_of(StageNumber stage) {
    switch (stage) {
        case STAGE_ORBIT: return StagePlan{9449, CAPTION_ORBIT, set_up_orbit, update_orbit};
        case STAGE_OCEAN: return StagePlan{9899, CAPTION_OCEAN, set_up_ocean, update_ocean};
        case STAGE_FORTRESS: return StagePlan{8999, CAPTION_FORTRESS, set_up_fortress, update_fortress};
        case STAGE_MOON_BASE: return StagePlan{10799, CAPTION_MOON_BASE, set_up_moon, update_moon};
        default: return std::nullopt;
    }
}

// A black screen with one bright line, like a picture tube switching on or off. False once it is over.
bool show_black_frame(Director director) {
    if (director.black_frames >= BLACK_FRAMES) return false;
    fill_screen(SPRITE_COVER, COLOUR_BLACK, -900000);
    fill_screen(SPRITE_THIN_BAR, palette_colour(7, 6, 3), -900001);
    if (++director.black_frames == BLACK_FRAMES) fade_black(100);
    return true;
}

void fade_in(Director director) {
    if (show_black_frame(director)) return;
    director.brightness += FADE_STEP;
    fade_black(director.brightness);
    if (director.brightness < 100) return;
    director.black_frames = 0;
    director.state = DIRECTOR_PLAYING;
}

// True once it is over.
bool fade_out(Director director) {
    if (director.brightness != 0) {
        director.brightness -= FADE_STEP;
        fade_black(director.brightness);
        return false;
    }
    if (show_black_frame(director)) return false;
    fade_black(0);
    return true;
}

void reward_clear() {
    const int armour = PlayerShip{actors[player_slot]}.armour;
    ++stage_order_index;
    if (armour < 0x8000) add_score(armour * POINTS_PER_ARMOUR);  // a wreck's armour has wrapped
    result_armour = armour;
    carried_armour = std::min(armour + REPAIR_BETWEEN_STAGES, full_armour());
}

void end_stage(Director director) {
    const bool cleared = director.state == DIRECTOR_STAGE_CLEAR;
    if (cleared) reward_clear();
    leave_scene_for(cleared ? SCENE_RESULT : SCENE_TITLE);
    if (play_mode == PLAY_ATTRACT_DEMO) {
        restore_settings_after_demo();
        leave_scene_for(SCENE_LOGO);
    }
    play_mode = PLAY_LIVE;
    remove_self();
}

void run_plan(Director director, const StagePlan& plan) {
    if (!director.set_up) {
        director.set_up = true;
        stage_time_left = plan.time;
        spawn_player_ship();
        spawn_caption(plan.caption);
        plan.set_up();
    }
    plan.update();
}

// Null when the ship is lost or the player gives up.
Actor* watch_player() {
    const Actor& stored = actors[player_slot];
    player_x = stored.x;
    player_y = stored.y;
    player_z = stored.z;
    return held(INPUT_ABORT) ? nullptr : find_actor(player_slot, player_serial);
}

// They count only when held as the pause ends.
void read_debug_keys(Director director) {
    if (pause_latch != PAUSE_RESUMED) return;
    pause_latch = PAUSE_RUNNING;
    if (key_held(platform::KEY_F7)) director.state = DIRECTOR_STAGE_CLEAR;
    if (key_held(platform::KEY_F5)) {
        debug_invulnerable = !debug_invulnerable;
        if (debug_invulnerable) invulnerability_used = true;
    }
    if (key_held(platform::KEY_F8)) tick_rate = 110;
    if (key_held(platform::KEY_F9)) tick_rate = 116;
    if (key_held(platform::KEY_F10)) tick_rate = 120;
}

}  // namespace

void update_stage_director() {
    const Director director{cur};
    update_high_score();
    if (director.state == DIRECTOR_FADE_IN) {
        fade_in(director);
    } else if (director.state != DIRECTOR_PLAYING && fade_out(director)) {
        return end_stage(director);
    }

    if (const auto plan = plan_of(stage_number)) run_plan(director, *plan);
    if (stage_end_flag) director.state = DIRECTOR_STAGE_CLEAR;
    if (--stage_time_left == TIME_UP) director.state = DIRECTOR_STAGE_CLEAR;
    draw_score_and_time();

    if (Actor* ship = watch_player()) {
        draw_ship_status({*ship});
        read_debug_keys(director);
    } else {
        director.state = DIRECTOR_GAME_OVER;
    }
}
