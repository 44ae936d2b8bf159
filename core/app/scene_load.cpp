// Loading a scene: its sheets, its sprites and its controller.
#include "core/app/scene_load.h"

#include "core/app/scenes/screen_tables.h"
#include "core/app/scenes/stage_load.h"
#include "core/audio/sound.h"
#include "core/data/run_state.h"
#include "core/screens/movie_player.h"
#include "render/models.h"
#include "render/palette.h"

namespace {

void start_afresh() {
    clear_screen();
    make_default_palette();
}

// The common load: clean screen and default palette, then the current scene's assets, then the
// actor that runs it.
void load_screen(const Actor& controller) {
    start_afresh();
    load_assets(screen_assets(scene));
    start_controller(controller);
}

// The other screens' pictures are in true colour, and have no palette to give.
void load_logo_palette() { load_palette_from_bitmap(screen_assets(SCENE_LOGO).sheets.front().bitmap); }

void load_logo() {
    start_afresh();
    // This must come after start_afresh(), which would put the default palette back over it. That
    // is why the logo does not use load_screen().
    load_logo_palette();
    load_assets(screen_assets(SCENE_LOGO));
    start_controller({.type = ACTOR_LOGO_SCREEN});
}

void load_title() {
    update_high_score();
    load_screen({.type = ACTOR_TITLE_SCREEN});
    play_music(MUSIC_TITLE);
}

void load_menu() {
    load_screen({.flags = ACTOR_FLAG_EVERY_TICK,
                 .type = ACTOR_MENU_SCREEN,
                 .w3 = static_cast<u16>(save_data.reserved_6c)});
    // Leaves the first stage variable as it is, see clear_stage_vars().
    clear_stage_vars();
}

void load_screen_after_stage(ActorType controller) {
    update_high_score();
    load_screen({.type = controller});
}

// It shows whichever of its models exist.
void load_model_viewer() {
    load_screen({.type = ACTOR_MODEL_VIEWER});
    int slot = 0;
    for (const char* name : {"CARRY", "TEST", "STINGER", "TEST3"}) {
        // The slot advances for each name, whatever the load returns, so a model keeps its place
        // in the table: STINGER is always at 2.
        model_table[slot++] = load_model(name, RESOURCE_RCDATA);
    }
}

// For scenes that are mere steps on the way: they start no controller and ask for the next scene
// at once.
void pass_through_to(Scene next) {
    start_afresh();
    leave_scene_for(next);
}

// Sound and display are released before the file is opened. `end_scene` must be one that ends in
// return_from_movie(), since that sets both up again.
void load_movie(std::string_view file_name, Scene end_scene) {
    start_controller(movie_player_for(end_scene));
    release_sound();
    release_display();
    open_movie(file_name);
}

void return_from_movie(Scene next) {
    // Sound is tried only once the display is up, and the effects are loaded only when both are.
    // The next scene is asked for in any case.
    if (init_display() && init_sound()) load_sound_effects();
    leave_scene_for(next);
}

}  // namespace

void load_scene() {
    switch (scene) {
        case SCENE_LOGO: return load_logo();
        case SCENE_TITLE: return load_title();
        case SCENE_MENU: return load_menu();
        case SCENE_STAGE_ENTRY: return pass_through_to(SCENE_STAGE);
        case SCENE_STAGE: return load_stage_scene();
        case SCENE_RESULT: return load_screen_after_stage(ACTOR_RESULT_SCREEN);
        case SCENE_AREA_CLEAR: return load_screen_after_stage(ACTOR_CLEAR_PICTURE_SCREEN);
        // Unlike SCENE_AREA_CLEAR, this leaves the high score alone.
        case SCENE_FINAL_CLEAR: return load_screen({.type = ACTOR_CLEAR_PICTURE_SCREEN});
        case SCENE_TO_TITLE: return pass_through_to(SCENE_TITLE);
        case SCENE_OPENING_MOVIE: return load_movie("op.mpg", SCENE_OPENING_MOVIE_END);
        case SCENE_OPENING_MOVIE_END: return return_from_movie(SCENE_TITLE);
        case SCENE_ENDING_MOVIE: return load_movie("ed.mpg", SCENE_ENDING_MOVIE_END);
        case SCENE_ENDING_MOVIE_END: return return_from_movie(SCENE_FINAL_CLEAR);
        case SCENE_MODEL_VIEWER: return load_model_viewer();
    }
}

// Brings back palette and sheets only. Sprites, actors and controller are untouched, so the scene
// goes on where it was.
void reload_scene_bitmaps() {
    make_default_palette();
    if (scene == SCENE_STAGE) return reload_stage_sheets();
    // Goes over the default palette made above, in the same order as in load_logo().
    if (scene == SCENE_LOGO) load_logo_palette();
    load_sheets(screen_assets(scene).sheets);
}
