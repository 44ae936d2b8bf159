// The maps that a stage load reads out of pictures.
#include "core/app/scenes/stage_maps.h"

#include "core/app/scenes/assets.h"
#include "core/data/stage_state.h"
#include "render/overlays.h"

namespace {

constexpr SheetLoad RELIEF_SHEET = {6, "IDB_MAP1"};
constexpr SheetLoad MOON_SHEET = {3, "IDB_SPR-D00"};
constexpr int FULL_BLUE = 31;

// The maps are painted in the blue channel, which lies alike in both pixel formats.
int blue_at(const SheetLoad& map, int x, int y) { return sheet_pixel(map.sheet, x, y) & FULL_BLUE; }
int darkness_at(const SheetLoad& map, int x, int y) { return FULL_BLUE - blue_at(map, x, y); }

// Stacks copies of one sheet-high strip at the top of brightness_map.
void fill_brightness_map(int copies, auto value_at) {
    for (int row = 0; row < copies * SCREEN_HEIGHT; ++row) {
        for (int column = 0; column < BRIGHTNESS_MAP_WIDTH; ++column) {
            brightness_map[row * BRIGHTNESS_MAP_WIDTH + column] = value_at(column, row % SCREEN_HEIGHT);
        }
    }
}

}  // namespace

void read_haze_map() {
    constexpr int LEFT = SCREEN_WIDTH - BRIGHTNESS_MAP_WIDTH;
    load_sheet(SMOKE_SHEET);
    fill_brightness_map(8, [](int x, int y) { return blue_at(SMOKE_SHEET, LEFT + x, y) * 8; });
}

void read_relief_map(int strip) {
    const int left = 120 + strip * BRIGHTNESS_MAP_WIDTH;
    load_sheet(RELIEF_SHEET);
    fill_brightness_map(4, [left](int x, int y) { return darkness_at(RELIEF_SHEET, left + x, y) * 80; });
}

// The picture is two squares: the ground's colours, and its heights to their right.
void read_moon_maps() {
    constexpr int SIDE = 120;
    load_sheet(MOON_SHEET);
    for (int row = 0; row < std::ssize(moon_colour_map); ++row) {
        for (int x = 0; x < SIDE; ++x) {
            moon_colour_map[row][x] = sheet_pixel(MOON_SHEET.sheet, x, row % SIDE);
            moon_height_map[row][x] = darkness_at(MOON_SHEET, SIDE + x, row % SIDE) * 100;
        }
    }
}
