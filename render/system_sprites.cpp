// The sprites that every scene has.
#include <algorithm>

#include "core/data/maths.h"
#include "core/data/run_state.h"
#include "render/sheets.h"
#include "render/sprites.h"

namespace {

// Equal cells without gaps. Their ids run on from `id`, row by row.
struct SpriteGrid {
    int id;
    int sheet = SHEET_SYSTEM;
    // The top left corner of the first cell on the sheet.
    int left = 0, top = 0;
    Vec2 cell;
    int columns = 1, rows = 1;
};

// One sheet under two names. The ships end at row 120 and the glyphs start at row 128.
constexpr int SHIPS = SHEET_SHIPS_AND_FONT, FONT = SHEET_SHIPS_AND_FONT;

// The second row of the first grid supplies the SPRITE_SHIP_FIRING ids, 2008 to 2015; the flash
// follows at 2016.
constexpr SpriteGrid ROLLING_SHIP[] = {
    {.id = SPRITE_SHIP, .sheet = SHIPS, .cell = {32, 40}, .columns = 8, .rows = 2},
    {.id = SPRITE_SHIELD_FLASH, .sheet = SHIPS, .top = 80, .cell = {40, 40}},
};
// Fills only ids 2000 to 2004, so with this ship the firing and flash ids are not defined here.
constexpr SpriteGrid BANKING_SHIP = {
    .id = SPRITE_SHIP, .sheet = SHIPS, .left = 64, .top = 80, .cell = {32, 40}, .columns = 5};

// Many named sprites have no entry because they are cells of a grid: SPRITE_DART's ten cells take
// ids 56 to 65, which include SPRITE_CHARGER and SPRITE_DROP_GUNSHIP. Moving a grid's start or
// changing its columns shifts every such name.
constexpr SpriteGrid COMMON_GRIDS[] = {
    {.id = SPRITE_GLYPH, .sheet = FONT, .top = 128, .cell = {10, 16}, .columns = 32, .rows = 3},
    {.id = SPRITE_GLYPH_SHADOW, .sheet = FONT, .top = 176, .cell = {10, 16}, .columns = 32, .rows = 3},
    {.id = SPRITE_SQUARE_CELLS, .cell = {20, 20}, .columns = 16},
    {.id = SPRITE_FLAT_CELLS, .top = 20, .cell = {20, 16}, .columns = 16, .rows = 2},
    {.id = SPRITE_DART, .top = 80, .cell = {32, 32}, .columns = 10},
    {.id = SPRITE_BRIGHT_STAR, .top = 112, .cell = {32, 32}, .columns = 10},
    {.id = SPRITE_EXPLOSION, .top = 144, .cell = {40, 32}, .columns = 8, .rows = 2},
    {.id = SPRITE_SMALL_EXPLOSION, .top = 208, .cell = {20, 16}, .columns = 8, .rows = 2},
    {.id = SPRITE_SPIRAL_GUNSHIP, .sheet = SHEET_ENEMIES, .cell = {32, 32}, .columns = 10, .rows = 5},
    {.id = SPRITE_BURST_GUNSHIP, .sheet = SHEET_ENEMIES, .top = 160, .cell = {50, 40}, .columns = 6},
    {.id = SPRITE_STRAFING_GUNSHIP, .sheet = SHEET_ENEMIES, .top = 208, .cell = {40, 32}, .columns = 4},
    {.id = SPRITE_BAR, .cell = {SHEET_WIDTH, 12}},
    {.id = SPRITE_COVER, .cell = {SHEET_WIDTH, SHEET_HEIGHT}},
    {.id = SPRITE_THIN_BAR, .top = 119, .cell = {SHEET_WIDTH, 2}},
    {.id = SPRITE_SHEET5, .sheet = 5, .cell = {SHEET_WIDTH, SHEET_HEIGHT}},
    {.id = SPRITE_PIXEL, .sheet = SHEET_RENDER_SURFACE, .cell = {2, 2}},
    {.id = SPRITE_PLAIN, .sheet = SHEET_RENDER_SURFACE, .cell = {2, 2}},
    {.id = SPRITE_DARK_SMOKE, .sheet = SHEET_SMOKE, .cell = {32, 32}, .columns = 8},
    {.id = SPRITE_LIGHT_SMOKE, .sheet = SHEET_SMOKE, .top = 32, .cell = {32, 32}, .columns = 8},
};

// Sprites are defined by their centres, hence the half cell added. Cell 10 of SPRITE_EXPLOSION is
// column 2 of row 1: id 82, centred at 2 * 40 + 20 = 100 and 144 + 32 + 16 = 192.
void define_grid(const SpriteGrid& grid) {
    for (int i = 0; i < grid.columns * grid.rows; ++i) {
        define_sprite({.id = grid.id + i,
                       .sheet = grid.sheet,
                       .centre_x = grid.left + i % grid.columns * grid.cell.x + grid.cell.x / 2,
                       .centre_y = grid.top + i / grid.columns * grid.cell.y + grid.cell.y / 2,
                       .width = grid.cell.x,
                       .height = grid.cell.y});
    }
}

}  // namespace

// Expects a freshly reset table. On a second call without a reset the new entries would only use
// up slots, and a changed ship would keep its old pictures, because the first definition of an id
// wins.
void define_system_sprites() {
    if (save_data.ship == SHIP_YF23J) {
        define_grid(BANKING_SHIP);
    } else {
        std::ranges::for_each(ROLLING_SHIP, define_grid);
    }
    std::ranges::for_each(COMMON_GRIDS, define_grid);
}
