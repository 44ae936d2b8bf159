// The menu's first page: start, continue, settings, exit.
#include "core/data/run_state.h"
#include "core/screens/menu/menu.h"

namespace {

// Draws the first page and turns the chosen row into another page or a way out of the menu.
// open_operation_page selects the page and its starting row; run_operation_page then draws, moves
// the cursor and hands a fired trigger to choose, in that order.
enum Position : u8 { GAME_START, CONTINUE, SPECIAL, SET_UP };

// SPECIAL has no row: the cursor steps over it.
constexpr MenuRow ROWS[] = {
    {GAME_START, "GAME START", {119, 63}},
    {CONTINUE, "CONTINUE", {128, 84}},
    {SET_UP, "SET_UP", {137, 114}},
    EXIT_ROW,
};

void choose(Menu menu) {
    play_confirmation();
    switch (menu.cursor) {
        case GAME_START: return menu.leave(MENU_TO_NEW_GAME);
        case CONTINUE: return menu.leave(MENU_TO_CONTINUE);
        case SPECIAL: return menu.open(PAGE_SPECIAL);
        case SET_UP: return menu.open(PAGE_SET_UP);
        // The exit row has no name in Position, so it ends up here.
        default: return menu.leave(MENU_TO_EXIT);
    }
}

}  // namespace

void open_operation_page(Menu menu) {
    menu.open(PAGE_OPERATION);
    // With order entry 0 there is no progress to continue, and the cursor stays where open left
    // it.
    if (stage_order_index != 0) menu.cursor = CONTINUE;
}

void run_operation_page(Menu menu) {
    draw_menu_window(100, "OPERATION MENU", 101);
    for (const MenuRow& row : ROWS) menu.draw_row(row);

    menu.move_cursor(SPECIAL);
    if (menu.trigger_fired()) choose(menu);
}
