// The sheets and sprites of a scene, as tables, and loading them.
#include "core/app/scenes/assets.h"

#include <algorithm>

#include "core/actors/script_reader.h"
#include "core/data/ending.h"
#include "core/data/scene.h"
#include "core/data/stage_state.h"
#include "render/sprites.h"

namespace {

// Frames lie side by side to the right and take consecutive ids. With a first centre at x 16 and a
// width of 32, the next two are centred at 48 and 80.
void define_strip(const SpriteStrip& strip) {
    for (int frame = 0; frame < strip.frames; ++frame) {
        define_sprite({.id = strip.id + frame,
                       .sheet = strip.sheet,
                       .centre_x = strip.centre.x + frame * strip.size.x,
                       .centre_y = strip.centre.y,
                       .width = strip.size.x,
                       .height = strip.size.y});
    }
}

}  // namespace

void load_sheet(const SheetLoad& load) {
    const auto load_bitmap = load.built_in ? load_exe_bitmap : load_bitmap_to_surface;
    // The copy in memory is refreshed only when the bitmap was loaded.
    if (load_bitmap(load.sheet, load.bitmap)) copy_surface_to_memory(load.sheet);
}

void load_sheets(std::span<const SheetLoad> loads) { std::ranges::for_each(loads, load_sheet); }

void load_assets(const SceneAssets& assets) {
    load_sheets(assets.sheets);
    // The reset has to precede both groups of definitions, or it would wipe them.
    reset_sprite_table();
    define_system_sprites();
    std::ranges::for_each(assets.sprites, define_strip);
}

Bytes require_data(Bytes resource, std::string_view name) {
    if (resource.empty()) fail_on_resource(name, "is missing");
    return resource;
}

void start_controller(const Actor& controller) {
    clear_all_actors();
    // Replaces the whole template, so fields that the caller did not name take their defaults and
    // not the values of an earlier spawn.
    spawn = controller;
    spawn_root_actor();
    scene_active = true;
    stage_end_flag = false;
}

// The first variable is skipped and keeps its value.
void clear_stage_vars() { std::fill(stage_vars.begin() + 1, stage_vars.end(), 0); }
