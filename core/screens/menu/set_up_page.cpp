// The menu's settings: game level, volume, graphics level and ship.
#include <span>

#include "core/audio/sound.h"
#include "core/data/graphics_level.h"
#include "core/data/run_state.h"
#include "core/input/input.h"
#include "core/screens/menu/menu.h"
#include "render/draw_state.h"
#include "render/text.h"

namespace {

// Edits the settings in place: left and right step the value of the row under the cursor, and the
// trigger toggles an option or leaves. Each update draws first and changes values afterwards, so a
// change shows in the next update. The page keeps no copy to confirm or cancel; the shared
// settings are written directly.
enum Position : u8 { GAME_LEVEL, VOLUME, GRAPHICS, SHIP };

constexpr MenuRow GAME_LEVEL_ROW = {GAME_LEVEL, "GAME LEVEL:", {51, 63}};
constexpr MenuRow VOLUME_ROW = {VOLUME, "SOUND VOL : ", {51, 81}};
constexpr MenuRow GRAPHICS_ROW = {GRAPHICS, "GRAPHICS\t: ", {51, 99}};
constexpr MenuRow SHIP_ROW = {SHIP, "MY_SHIP\t : ", {51, 117}};

constexpr std::string_view LEVELS[] = {" 0", " 1", " 2", " 3", " 4", " 5", " 6"};
constexpr std::string_view FIRST_SHIPS[] = {"Z.AZID", " D.IZOD"};
// Taken from the labels, so the range and the row cannot drift apart: seven labels allow levels 0
// to 6, for the game level and the graphics level alike.
constexpr int HIGHEST_LEVEL = std::ssize(LEVELS) - 1;
constexpr int FULL_VOLUME = 100;

constexpr int SLOW_REPEAT = 8;  // ticks
constexpr int FAST_REPEAT = 2;

// The count goes up at each game start, so the ship row appears after the sixteenth.
bool ships_unlocked() { return save_data.games_started > 15; }

void draw_values(std::span<const std::string_view> values, int current) {
    constexpr int OVERLAP = 3;  // pixels
    for (int i = 0; i < std::ssize(values); ++i) {
        set_menu_text(i == current);
        draw_text(values[i]);
        draw_x -= OVERLAP;
    }
}

void draw_ships(Menu menu) {
    menu.begin_row(SHIP_ROW);
    draw_values(FIRST_SHIPS, save_data.ship);
    menu.end_row(SHIP_ROW);
    // The last ship stands on a line of its own, outside FIRST_SHIPS, so it needs its own test for
    // the highlight.
    set_menu_text(save_data.ship == SHIP_YF23J);
    move_pen({51, 135});
    draw_text("           YF-23J");
}

void draw_page(Menu menu) {
    draw_menu_window(150, "SET_UP MENU", 114);

    menu.begin_row(GAME_LEVEL_ROW);
    if (save_data.option_e == 1) draw_text(" E");
    draw_values(LEVELS, save_data.game_level);
    menu.end_row(GAME_LEVEL_ROW);

    menu.begin_row(VOLUME_ROW);
    draw_number3(master_volume);
    menu.end_row(VOLUME_ROW);

    menu.begin_row(GRAPHICS_ROW);
    draw_values(LEVELS, save_data.graphics_level);
    menu.end_row(GRAPHICS_ROW);

    if (ships_unlocked()) draw_ships(menu);
    menu.draw_row(EXIT_ROW);
}

// One step within 0..highest, with a tick. Returns whether there was room for it.
bool nudge(s32& value, int step, int highest, int tick_volume = 0) {
    // Only the bound in the direction of the step is tested, which is enough for steps of 1 and no
    // more: a step of 2 from 5 would pass a highest of 6. At a bound there is neither sound nor
    // change.
    if (step > 0 ? value >= highest : value <= 0) return false;
    play_sound(SOUND_SLOT_MG2, tick_volume);
    value += step;
    return true;
}

void change_value(Menu menu) {
    // Right wins when both directions are held.
    const int step = held(INPUT_RIGHT) ? 1 : held(INPUT_LEFT) ? -1 : 0;
    if (step == 0 || menu.repeat_delay != 0) return;
    // The delay is set even if the value turns out to be at its bound. Volume has 100 steps and so
    // repeats every 2 updates while the key is held; the level and ship rows take 8.
    menu.repeat_delay = menu.cursor == VOLUME || menu.cursor == EXIT_ROW.position ? FAST_REPEAT : SLOW_REPEAT;
    switch (menu.cursor) {
        case GAME_LEVEL: nudge(save_data.game_level, step, HIGHEST_LEVEL, step > 0 ? -500 : 0); break;
        case VOLUME: nudge(master_volume, step, FULL_VOLUME); break;
        case GRAPHICS:
            // Applied only when the level really moved, not while a key is held against a bound.
            if (nudge(save_data.graphics_level, step, HIGHEST_LEVEL)) apply_graphics_level();
            break;
        case SHIP: nudge(save_data.ship, step, SHIP_YF23J); break;
    }
}

void choose(Menu menu) {
    if (menu.cursor == GAME_LEVEL) {
        // Turns 1 into 0, and any other value into 1.
        save_data.option_e = save_data.option_e != 1;
        play_confirmation();
    } else if (menu.cursor == EXIT_ROW.position) {
        roll_difficulty_rate();
        open_operation_page(menu);
        play_confirmation();
    }
}

}  // namespace

void run_set_up_page(Menu menu) {
    draw_page(menu);
    change_value(menu);
    // While the ships are locked their position is given as the one to step over, so the cursor
    // cannot rest on a row that is not drawn and change_value cannot alter the ship.
    menu.move_cursor(ships_unlocked() ? NO_HIDDEN_ROW : u8{SHIP});
    if (menu.trigger_fired()) choose(menu);
}
