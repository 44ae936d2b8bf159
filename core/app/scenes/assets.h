// The sheets and sprites of a scene, as tables, and loading them.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/actors/actors.h"
#include "render/sheets.h"
#include "render/sprite_ids.h"

struct SheetLoad {
    int sheet;
    std::string_view bitmap;
    bool built_in = false;  // one of the game's own resources, not the graphics pack's
};

constexpr SheetLoad SYSTEM_SHEET = {SHEET_SYSTEM, "IDB_SPR-SYS"};
constexpr SheetLoad SHIPS_AND_FONT_SHEET = {SHEET_SHIPS_AND_FONT, "IDB_SPR-SYS2"};
constexpr SheetLoad ENEMIES_SHEET = {SHEET_ENEMIES, "IDB_SPR-SYS3"};
constexpr SheetLoad SMOKE_SHEET = {SHEET_SMOKE, "IDB_3D_EF0"};

// One sprite, or a run of frames that lie side by side and have consecutive ids.
struct SpriteStrip {
    int id;
    int sheet;
    Vec2 centre = {SCREEN_CENTRE_X, SCREEN_CENTRE_Y};  // of the first frame
    Vec2 size = {SCREEN_WIDTH, SCREEN_HEIGHT};
    int frames = 1;
};

struct SceneAssets {
    std::vector<SheetLoad> sheets;
    std::vector<SpriteStrip> sprites;
};

void load_sheet(const SheetLoad& load);
void load_sheets(std::span<const SheetLoad> loads);
// Loads the sheets, and replaces all sprites by the system's and these.
void load_assets(const SceneAssets& assets);

// A data resource that the scene cannot do without. If it is missing, the game ends and this is empty.
Bytes require_data(Bytes resource, std::string_view name);

// Empties the actor table and puts the scene's controller in it.
void start_controller(const Actor& controller);
// Zeroes the registers that a stage or the menu gives its own meanings.
void clear_stage_vars();
