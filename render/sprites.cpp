// The sprite table, and the sprites that every scene has.
#include "render/sprites.h"

#include <algorithm>

#include "core/data/run_state.h"
#include "render/device/device.h"
#include "render/sheets.h"

namespace {

// Where each id was first defined. Never cleared: an entry counts only while that slot still has the id.
std::array<u16, 0x10000> slot_of_id;

// Equal cells side by side from the sheet's left edge, or from `left`, under consecutive ids.
struct SpriteRow {
    int first_id, count;
    int sheet;
    int top;
    int width, height;
    int left = 0;
};

void define_row(const SpriteRow& row) {
    for (int i = 0; i < row.count; ++i) {
        define_sprite({.id = row.first_id + i,
                       .sheet = row.sheet,
                       .centre_x = row.left + i * row.width + row.width / 2,
                       .centre_y = row.top + row.height / 2,
                       .width = row.width,
                       .height = row.height});
    }
}

// Rows one under another, their ids running on.
void define_grid(SpriteRow row, int rows) {
    for (int i = 0; i < rows; ++i, row.first_id += row.count, row.top += row.height) define_row(row);
}

void define_ship() {
    constexpr int sheet = SHEET_SHIPS_AND_FONT;
    if (save_data.ship == SHIP_YF23J) {
        define_row({SPRITE_SHIP, 5, sheet, 80, 32, 40, 64});
    } else {
        define_grid({SPRITE_SHIP, 8, sheet, 0, 32, 40}, 2);
        define_row({SPRITE_SHIELD_FLASH, 1, sheet, 80, 40, 40});
    }
}

}  // namespace

int find_sprite_slot(SpriteId id) {
    const int slot = slot_of_id[id];
    return sprite_table[slot].used && sprite_table[slot].id == id ? slot : SPRITE_SLOT_COUNT;
}

void define_sprite(const SpriteCell& cell) { define_sprite_with_extra(cell, 0); }

void define_sprite_with_extra(const SpriteCell& cell, s32 extra) {
    const auto free = std::ranges::find(sprite_table, false, &SpriteSlot::used);
    if (free == sprite_table.end()) return;
    const int slot = static_cast<int>(free - sprite_table.begin());
    const auto id = static_cast<SpriteId>(cell.id);
    if (find_sprite_slot(id) == SPRITE_SLOT_COUNT) slot_of_id[id] = static_cast<u16>(slot);
    *free = {.used = true,
             .id = id,
             .centre_x = static_cast<u16>(cell.centre_x),
             .centre_y = static_cast<u16>(cell.centre_y),
             .width = static_cast<u16>(cell.width),
             .height = static_cast<u16>(cell.height),
             .sheet = cell.sheet,
             .extra = extra};
    if (draws_in_3d()) make_sprite_texture(slot);
}

void reset_sprite_table() {
    for (int slot = 0; slot < SPRITE_SLOT_COUNT; ++slot) release_sprite_texture(slot);
    sprite_table = {};
    const int size = sheets_exist() ? 1 : 2;
    define_row({SPRITE_SCREEN, 1, SHEET_SYSTEM, 0, SCREEN_WIDTH * size, SCREEN_HEIGHT * size});
}

void define_system_sprites() {
    define_ship();
    // First id, cells in a row, sheet, top, cell width and height; then the number of rows.
    define_grid({256, 32, SHEET_SHIPS_AND_FONT, 128, 10, 16}, 3);   // glyphs
    define_grid({1256, 32, SHEET_SHIPS_AND_FONT, 176, 10, 16}, 3);  // their shadows
    define_row({SPRITE_UNTEXTURED, 16, SHEET_SYSTEM, 0, 20, 20});
    define_grid({24, 16, SHEET_SYSTEM, 20, 20, 16}, 2);
    define_row({SPRITE_DART, 10, SHEET_SYSTEM, 80, 32, 32});
    define_row({SPRITE_BRIGHT_STAR, 10, SHEET_SYSTEM, 112, 32, 32});
    define_grid({SPRITE_EXPLOSION, 8, SHEET_SYSTEM, 144, 40, 32}, 2);
    define_grid({SPRITE_SMALL_EXPLOSION, 8, SHEET_SYSTEM, 208, 20, 16}, 2);
    define_grid({SPRITE_SPIRAL_GUNSHIP, 10, SHEET_ENEMIES, 0, 32, 32}, 5);
    define_row({SPRITE_BURST_GUNSHIP, 6, SHEET_ENEMIES, 160, 50, 40});
    define_row({SPRITE_STRAFING_GUNSHIP, 4, SHEET_ENEMIES, 208, 40, 32});
    define_row({SPRITE_BAR, 1, SHEET_SYSTEM, 0, SHEET_WIDTH, 12});
    define_row({SPRITE_COVER, 1, SHEET_SYSTEM, 0, SHEET_WIDTH, SHEET_HEIGHT});
    define_row({SPRITE_THIN_BAR, 1, SHEET_SYSTEM, 119, SHEET_WIDTH, 2});
    define_row({SPRITE_SHEET5, 1, 5, 0, SHEET_WIDTH, SHEET_HEIGHT});
    define_row({SPRITE_PIXEL, 1, SHEET_RENDER_SURFACE, 0, 2, 2});
    define_row({SPRITE_PLAIN, 1, SHEET_RENDER_SURFACE, 0, 2, 2});
    define_row({SPRITE_DARK_SMOKE, 8, SHEET_SMOKE, 0, 32, 32});
    define_row({SPRITE_LIGHT_SMOKE, 8, SHEET_SMOKE, 32, 32, 32});
}
