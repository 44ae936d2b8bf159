// What the menu's pages have in common: the window, the rows and the cursor.
#include "core/screens/menu/menu.h"

#include "core/audio/sound.h"
#include "core/input/input.h"
#include "render/queue.h"
#include "render/text.h"

namespace {

constexpr int CURSOR_REPEAT_DELAY = 12;
constexpr int GLYPH_WIDTH = 9;
constexpr int HEADING_Y = 36;

// UP wins when both directions are held, except on the first row, where it cannot move and DOWN
// gets its turn. The result keeps the cursor between 0 and EXIT_ROW's position.
int cursor_step(u8 cursor) {
    if (held(INPUT_UP) && cursor > 0) return -1;
    return held(INPUT_DOWN) && cursor < EXIT_ROW.position ? 1 : 0;
}

}  // namespace

void Menu::open(MenuPage next) {
    page = next;
    cursor = 0;
}

// The way out becomes the screen's phase, so its values share one range with the phases of Screen,
// and a new game is simply FADING_OUT.
void Menu::leave(MenuWayOut way) {
    page = PAGE_NONE;
    phase = way;
}

// The hidden row must lie between the first and the last, because the second step is not checked
// against the ends. With row 3 hidden, DOWN takes the cursor from 2 to 4.
void Menu::move_cursor(u8 hidden_row) {
    if (repeat_delay != 0) return;
    const int step = cursor_step(cursor);
    if (step == 0) return;
    play_sound(SOUND_SLOT_MG2, 500);
    cursor += step;
    if (cursor == hidden_row) cursor += step;
    // Set only after a move, so a direction held at the end of the list starts no delay.
    repeat_delay = CURSOR_REPEAT_DELAY;
}

void Menu::draw_row(const MenuRow& row) const {
    begin_row(row);
    end_row(row);
}

void Menu::begin_row(const MenuRow& row) const {
    const bool chosen = cursor == row.position;
    set_menu_text(chosen);
    move_pen(row.at);
    if (chosen) {
        // Makes room for the arrow, so that the label keeps its column whether or not the row is
        // chosen.
        draw_x -= GLYPH_WIDTH;
        draw_text("}");
    }
    draw_text(row.label);
}

// The pen is not moved, so the arrow lands behind whatever was drawn last. The style is set again
// because the values in between may have changed it.
void Menu::end_row(const MenuRow& row) const {
    if (cursor != row.position) return;
    set_menu_text(true);
    draw_text("{");
}

void draw_menu_window(int width, std::string_view heading, int heading_x) {
    draw_sprite({.flags = DRAW_FLAG_EVERY_TICK,
                 .sprite = SPRITE_MENU_WINDOW,
                 .kind = DRAW_FILL_HALF,
                 .at = {SCREEN_CENTRE_X, 110},
                 .depth = 0,
                 .scale = {width, 100},
                 .transparency = 50});
    set_menu_text(true);
    move_pen({heading_x, HEADING_Y});
    draw_text(heading);
}

// The style stays in force for the text that follows. Depth -1 puts it just in front of the
// window, which lies at 0.
void set_menu_text(bool chosen) {
    set_text_style({.flags = DRAW_FLAG_EVERY_TICK,
                    .kind = chosen ? DRAW_KEYED : DRAW_TRANSLUCENT,
                    .depth = -1,
                    .transparency = 50});
}
