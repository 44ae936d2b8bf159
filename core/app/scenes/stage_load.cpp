// The stage scene: whatever the stage order names next.
#include "core/app/scenes/stage_load.h"

#include <string>

#include "core/actors/script_reader.h"
#include "core/app/scenes/screen_tables.h"
#include "core/app/scenes/stage_maps.h"
#include "core/app/scenes/stage_tables.h"
#include "core/data/attract_demo.h"
#include "core/data/ending.h"
#include "core/data/random.h"
#include "core/screens/movie_player.h"
#include "core/screens/staff_roll.h"
#include "render/palette.h"
#include "render/pixel_particles.h"

namespace {

// Turns the current entry of the stage order into a running scene: a stage, the ending, or the way
// back to the title. Loading stores the entry in stage_number, and reload_stage_sheets later
// relies on that to find the same table, then asks each late sheet whether it is in use by now.
// Pictures that are read as maps must be loaded before the stage's sheets, because they pass
// through the same sheet numbers.
constexpr SheetLoad COMMON_SHEETS[] = {SYSTEM_SHEET, SHIPS_AND_FONT_SHEET, ENEMIES_SHEET};
constexpr std::size_t SHORTEST_PATH_TABLE = 6 * 1024;  // up to the last block that is flown

Bytes require_pack_data(std::string_view name) {
    return require_data(find_pack_resource(gfx_pack_module, name, RESOURCE_RCDATA), name);
}

void load_script(std::string_view name) {
    const Bytes script = require_pack_data(name);
    // Empty data means that require_data has already ended the game over it, so it is not reported
    // a second time.
    if (!script.empty() && !script_suits_stage(script)) fail_on_resource(name, "has no end command");
    start_stage_script(script);
}

void load_enemy_paths() {
    constexpr std::string_view NAME = "ENEMOV0";
    enemy_path_table = require_pack_data(NAME);
    if (!enemy_path_table.empty() && enemy_path_table.size() < SHORTEST_PATH_TABLE) {
        fail_on_resource(NAME, "is cut short");
    }
}

void load_models(std::span<const ModelLoad> models) {
    for (const ModelLoad& model : models) {
        // Called only for its check that the resource exists; the bytes are dropped, and
        // load_model is given the name again.
        require_data(find_pack_resource(gfx_pack_module, model.name, model.type), model.name);
        model_table[model.slot] = load_model(model.name, model.type);
    }
}

void load_stage(const StageTable& stage) {
    clear_stage_vars();
    // Turns the strip drawn into a column: with a spacing of 40, strip 2 starts at column 80.
    // Without terrain the column stays as clear_stage_vars left it.
    if (stage.terrain) terrain_column = random_below(stage.terrain->count) * stage.terrain->spacing;
    bonus_display_ticks = 0;
    pixel_particles.fill({});

    make_default_palette();
    clear_screen();
    // The relief map is loaded into sheet 6 and the moon map into sheet 3. The stage's own
    // pictures for those sheets must come afterwards, or the map would stay in their place.
    if (stage.read_maps) stage.read_maps();
    load_sheets(COMMON_SHEETS);
    load_assets({stage.sheets, stage.sprites});
    load_models(stage.models);
    load_script(stage.script);
    load_enemy_paths();

    start_controller({.type = ACTOR_STAGE_DIRECTOR});
    // Has to be read straight after the director is spawned, since another spawn would change it.
    director_slot = last_spawned_slot;
    if (stage.music) play_music(*stage.music);
}

void load_ending() {
    play_mode = PLAY_LIVE;
    update_high_score();
    make_default_palette();
    clear_screen();
    if (ending_movie_flag) {
        // Moves on before leaving, so that this entry is not played again when the stage scene is
        // next loaded.
        ++stage_order_index;
        return leave_scene_for(SCENE_ENDING_MOVIE);
    }
    load_assets(ending_assets());
    staff_text = require_data(find_builtin_resource("STAFF", RESOURCE_RCDATA), "STAFF");
    // The controller receives the address of the global staff_text, which therefore has to stay in
    // place while the roll runs.
    start_controller({.type = ACTOR_STAFF_ROLL, .data_ptr = &staff_text});
    play_music(MUSIC_ENDING);
}

void return_to_title() {
    play_mode = PLAY_LIVE;
    clear_all_actors();
    reset_spawn_template();
    leave_scene_for(SCENE_TITLE);
    stage_order_index = 0;
}

// An attract demo ends here without its director, so the player's own settings come back here instead.
void give_up_on_entry(const std::string& problem) {
    report_warning("Entry " + std::to_string(stage_order_index) + " of the stage order " + problem +
                   "; returning to the title.");
    // Must come before return_to_title, which sets play_mode to PLAY_LIVE and would hide that this
    // was a demo. The warning above likewise needs stage_order_index before it is reset to 0.
    if (play_mode == PLAY_ATTRACT_DEMO) restore_settings_after_demo();
    return_to_title();
}

}  // namespace

void load_stage_scene() {
    const auto& order = data_config.stage_order_table;
    if (stage_order_index < 0 || stage_order_index >= std::ssize(order))
        return give_up_on_entry("does not exist");

    stage_number = static_cast<StageNumber>(order[stage_order_index]);
    light2_on = false;
    // It fills eight strips of brightness_map, and read_relief_map then overwrites the first four.
    // In the other order the haze would wipe out the relief.
    read_haze_map();  // for every entry, the ending and the way back to the title too
    if (stage_number == STAGE_ORDER_ENDING) return load_ending();
    if (stage_number == STAGE_ORDER_TO_TITLE) return return_to_title();
    if (const StageTable* stage = find_stage_table(stage_number)) return load_stage(*stage);
    give_up_on_entry("names the unknown stage " + std::to_string(stage_number));
}

void reload_stage_sheets() {
    load_sheet(SMOKE_SHEET);
    if (stage_number == STAGE_ORDER_ENDING) return load_sheets(ending_assets().sheets);
    const StageTable* stage = find_stage_table(stage_number);
    // The way back to the title and unknown numbers have no table, so only the smoke sheet is
    // loaded again for them.
    if (!stage) return;
    load_sheets(COMMON_SHEETS);
    load_sheets(stage->sheets);
    // Late sheets reuse numbers that the loops above have just filled, so they must follow them to
    // win. Retouching comes last, because a reload undoes whatever was painted on a sheet.
    for (const LateSheet& late : stage->late_sheets) {
        if (late.in_use()) load_sheet(late.load);
    }
    if (stage->retouch_sheets) stage->retouch_sheets();
}
