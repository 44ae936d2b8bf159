// The menu's registers, and what its pages have in common.
#pragma once

#include <string_view>

#include "core/screens/screen.h"

constexpr SpriteId SPRITE_MENU_BANNER = 193;
constexpr SpriteId SPRITE_MENU_SLOW_LAYER = 194;
constexpr SpriteId SPRITE_MENU_FAST_LAYER = 195;
constexpr SpriteId SPRITE_MENU_WINDOW = 199;

enum MenuPage : u8 { PAGE_OPERATION, PAGE_SET_UP, PAGE_NONE, PAGE_SPECIAL, PAGE_SCORE_REPORT };

enum MenuWayOut : u8 {
    MENU_TO_NEW_GAME = FADING_OUT,
    MENU_TO_CONTINUE = 3,
    MENU_TO_EXIT = 6,
    MENU_TO_LOGO = 7,
    MENU_TO_TRIAL = 8,
    MENU_TO_BOSS_BATTLE = 9,
};

struct MenuRow {
    u8 position;  // the value of the cursor when it is on this row
    std::string_view label;
    Vec2 at;
};

// Every page ends with it.
constexpr MenuRow EXIT_ROW = {4, "EXIT", {146, 176}};
constexpr u8 NO_HIDDEN_ROW = 0xFF;

struct Menu : Screen {
    u8& page = self.b0;
    u8& cursor = self.b4;
    u8& repeat_delay = self.b5;  // ticks until a held direction counts again
    u16& age = self.w2;          // in ticks

    void open(MenuPage next);
    void leave(MenuWayOut way);

    // Follows UP and DOWN, stepping over the hidden row.
    void move_cursor(u8 hidden_row);

    // Draws a row, between the cursor's arrows when it is the chosen one.
    void draw_row(const MenuRow& row) const;
    // The same in two halves, for a row with values after its label.
    void begin_row(const MenuRow& row) const;
    void end_row(const MenuRow& row) const;
};

// The half-dark window and its heading. The width is in percent.
void draw_menu_window(int width, std::string_view heading, int heading_x);
// What is not chosen is drawn half transparent.
void set_menu_text(bool chosen);

// Opens the first page, on CONTINUE when a game is under way.
void open_operation_page(Menu menu);

// Each draws its page and takes one tick's input.
void run_operation_page(Menu menu);
void run_set_up_page(Menu menu);
void run_special_page(Menu menu);
void run_score_report_page(Menu menu);
