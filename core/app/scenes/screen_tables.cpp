// What each screen is made of.
#include "core/app/scenes/screen_tables.h"

#include "core/data/run_state.h"
#include "core/data/stage_state.h"
#include "core/screens/menu/menu.h"
#include "core/screens/staff_roll.h"

namespace {

// The ship, from wrecked to spotless.
std::string_view result_picture() {
    // Each limit belongs to the picture before it: an armour of 600 still gives IDB_SCORE, and 601
    // gives IDB_SCORE3. The numbers in the bitmap names do not follow the order of damage.
    if (result_armour <= 300) return "IDB_SCORE2";
    if (result_armour <= 600) return "IDB_SCORE";
    if (result_armour <= 900) return "IDB_SCORE3";
    return "IDB_SCORE4";
}

// Any stage other than orbit and tower gets the third picture. SCENE_FINAL_CLEAR does not come
// through here; screen_assets names its bitmap directly.
std::string_view area_clear_picture() {
    switch (stage_number) {
        case STAGE_ORBIT: return "IDB_CLEAR01B";
        case STAGE_TOWER: return "IDB_CLEAR02B";
        default: return "IDB_CLEAR03B";
    }
}

SceneAssets picture_alone(std::string_view bitmap) {
    return {.sheets = {{0, bitmap}}, .sprites = {{.id = SPRITE_SCENE_PICTURE, .sheet = 0}}};
}

// The picture goes to sheet 2, beside the two shared sheets. The table keeps only a view of the
// bitmap's name, so the name must outlive it; the callers here pass string literals.
SceneAssets picture_with_text(std::string_view bitmap) {
    return {
        .sheets = {SYSTEM_SHEET, SHIPS_AND_FONT_SHEET, {2, bitmap}},
        .sprites = {{.id = SPRITE_SCENE_PICTURE, .sheet = 2}},
    };
}

// Both sprites share one sheet: the backdrop is all of it, the scene picture only its top left
// corner, x 0 to 240 and y 0 to 80.
SceneAssets logo_assets() {
    return {
        .sheets = {{0, "IDB_LOGO"}},
        .sprites =
            {
                {.id = SPRITE_SCENE_PICTURE, .sheet = 0, .centre = {120, 40}, .size = {240, 80}},
                {.id = SPRITE_BACKDROP, .sheet = 0},
            },
    };
}

// The two layers are the upper and lower halves of sheet 4, y 0 to 120 and 120 to 240. The window
// gives a size but no centre, so it is cut from around the middle of sheet 5.
SceneAssets menu_assets() {
    return {
        .sheets = {SYSTEM_SHEET, SHIPS_AND_FONT_SHEET, {4, "IDB_DEMO0"}, {5, "IDB_SPR-D02"}},
        .sprites =
            {
                {.id = SPRITE_SCENE_PICTURE, .sheet = 6},
                {.id = SPRITE_MENU_WINDOW, .sheet = 5, .size = {190, 180}},
                {.id = SPRITE_MENU_BANNER, .sheet = 5, .centre = {160, 30}, .size = {320, 60}},
                {.id = SPRITE_MENU_SLOW_LAYER, .sheet = 4, .centre = {160, 60}, .size = {320, 120}},
                {.id = SPRITE_MENU_FAST_LAYER, .sheet = 4, .centre = {160, 180}, .size = {320, 120}},
            },
    };
}

SceneAssets model_viewer_assets() {
    return {.sheets = {{4, "IDB_SPR-D01"}}, .sprites = {{.id = SPRITE_BACKDROP, .sheet = 4}}};
}

}  // namespace

// The result and area clear tables are built from result_armour and stage_number as they stand at
// the call, so both must be settled before it.
SceneAssets screen_assets(Scene screen) {
    switch (screen) {
        case SCENE_LOGO: return logo_assets();
        case SCENE_TITLE: return picture_with_text("IDB_TITLE");
        case SCENE_MENU: return menu_assets();
        case SCENE_RESULT: return picture_with_text(result_picture());
        case SCENE_AREA_CLEAR: return picture_alone(area_clear_picture());
        case SCENE_FINAL_CLEAR: return picture_alone("IDB_CLEAR04B");
        case SCENE_MODEL_VIEWER: return model_viewer_assets();
        default: return {};
    }
}

// Each card strip holds two halves of a sheet: the first frame spans x 0 to 160, the second, with
// the next id, 160 to 320. reload_stage_sheets takes only the sheets from this table.
SceneAssets ending_assets() {
    return {
        .sheets =
            {
                SYSTEM_SHEET,
                SHIPS_AND_FONT_SHEET,
                {.sheet = 2, .bitmap = "ENDING0", .built_in = true},
                {.sheet = 3, .bitmap = "ENDING1", .built_in = true},
                {.sheet = 4, .bitmap = "ENDING2", .built_in = true},
            },
        .sprites =
            {
                {.id = SPRITE_SCENE_PICTURE, .sheet = 5},
                {.id = SPRITE_CARD_LATE_FRONT,
                 .sheet = 2,
                 .centre = {80, 120},
                 .size = {160, 240},
                 .frames = 2},
                {.id = SPRITE_CARD_OVERLAY, .sheet = 3, .centre = {80, 120}, .size = {160, 240}, .frames = 2},
                {.id = SPRITE_CARD_LATE_BACK,
                 .sheet = 4,
                 .centre = {80, 120},
                 .size = {160, 240},
                 .frames = 2},
            },
    };
}
