// The title: leads to the menu, or to the attract demo when it is left alone.
#include "core/audio/sound.h"
#include "core/data/attract_demo.h"
#include "core/data/graphics_level.h"
#include "core/input/replay.h"
#include "core/screens/behaviours.h"
#include "core/screens/movie_player.h"
#include "core/screens/screen.h"
#include "render/text.h"

namespace {

// Shows the title with the best and latest scores and decides where to go next: to the menu on the
// trigger, or to a movie or demo after a long wait. The decision is stored as the phase, which
// also starts the fade, and take_way_out carries it out when the fade ends. Translucency is forced
// on while the title is up and is given back before any way out is followed.
enum WayOut : u8 { TO_MENU = FADING_OUT, TO_OPENING_MOVIE, TO_ATTRACT_DEMO };

constexpr int FADE_STEP = 5;
constexpr int PATIENCE = 900;  // updates
constexpr int DEMO_GRAPHICS_LEVEL = 6;

struct Title : Screen {
    u8& leaving = self.b0;
    u8& started = self.b7;
    s32& updates_waited = self.d0;

    void leave(WayOut way) {
        // Each WayOut is at least FADING_OUT, so storing it is enough to start the fade, even in
        // the middle of the fade-in. The leaving flag then hides the prompt and stops further
        // choices from replacing this one.
        phase = way;
        leaving = true;
    }
};

void force_translucency_on() {
    title_saved_translucency = save_data.translucency_off;
    save_data.translucency_off = 0;
}

void give_translucency_back() {
    // With nothing saved the setting stays as it is, and the reset makes a second call harmless.
    save_data.translucency_off = title_saved_translucency.value_or(save_data.translucency_off);
    title_saved_translucency.reset();
}

void draw_title(Title title) {
    constexpr int SCORES_Y = 224;
    set_text_style({.depth = 1});
    if (!title.leaving) draw_trigger_prompt(176);
    move_pen({20, SCORES_Y});
    draw_text("HI-SCORE:");
    draw_number7_shadowed(high_scores[score_slot]);
    move_pen({180, SCORES_Y});
    draw_text("SCORE:");
    draw_number7_shadowed(scores[score_slot]);
    draw_scene_picture();
}

void wait_for_player(Title title) {
    // Read before the count goes up, so the wait ends on the 901st update. A trigger fired in that
    // same update still wins.
    const bool left_alone = title.updates_waited >= PATIENCE;
    if (title.trigger_fired()) {
        play_confirmation();
        title.leave(TO_MENU);
    } else if (left_alone && opening_movie_flag) {
        title.leave(TO_OPENING_MOVIE);
    } else if (left_alone && save_data.draw_rate == 1) {
        attract_demo_number = 1;
        title.leave(TO_ATTRACT_DEMO);
    }
    ++title.updates_waited;
}

// A recording stays in step only under the settings that it was made with.
void take_demo_settings() {
    // Has to come first, while the settings are still the player's own.
    save_settings_for_demo();
    save_data.graphics_level = DEMO_GRAPHICS_LEVEL;
    apply_graphics_level();
    save_data.translucency_off = 0;
    save_data.ship = SHIP_AZID;
    equip_ship();
    // The demo gets its own slot before the score is cleared, so the player's score is left alone.
    score_slot = SCORE_SLOT_DEMO;
    scores[score_slot] = 0;
}

void start_attract_demo() {
    constexpr std::array<s32, 3> ORDER_ENTRY_OF_DEMO = {2, 0, 1};
    // The demo number must be 0 to 2. The title asks for number 1, which plays entry 0; number 0
    // plays entry 2.
    const s32 entry = ORDER_ENTRY_OF_DEMO[attract_demo_number];
    take_demo_settings();
    // Doubled just long enough to find the recording, then set to the real entry: entry 2 looks
    // under 4 and plays stage entry 2.
    stage_order_index = 2 * entry;  // the recordings are filed under every second entry
    start_replay(replay_slot_index());
    stage_order_index = entry;
    play_mode = PLAY_ATTRACT_DEMO;
}

void take_way_out(WayOut way) {
    // Comes before the demo is started, or the settings saved there would include the forced value
    // instead of the player's.
    give_translucency_back();
    switch (way) {
        case TO_MENU: return end_screen(SCENE_MENU);
        case TO_OPENING_MOVIE: stop_sound(SOUND_SLOT_MUSIC); return end_screen(SCENE_OPENING_MOVIE);
        case TO_ATTRACT_DEMO: start_attract_demo(); return end_screen(SCENE_STAGE_ENTRY);
    }
}

}  // namespace

void update_title_screen() {
    Title title{{cur}};
    ignore_pause_key();
    if (!title.started) {
        title.started = true;
        force_translucency_on();
    }
    draw_title(title);
    if (!title.leaving) wait_for_player(title);

    title.fade_in(FADE_STEP);
    if (title.fade_out(FADE_STEP)) take_way_out(static_cast<WayOut>(title.phase));
}
