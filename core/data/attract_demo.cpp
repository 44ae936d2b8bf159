// The player's own settings, put aside while the title or the attract demo runs with others.
#include "core/data/attract_demo.h"

#include "core/data/graphics_level.h"
#include "core/data/save_data.h"

// Copies seven settings aside and back, so that a demo may change them freely. There is one set of
// copies: a second save before the restore would replace the player's values with the demo's.
void save_settings_for_demo() {
    demo_saved_order_index = stage_order_index;
    demo_saved_ship = save_data.ship;
    demo_saved_graphics_level = save_data.graphics_level;
    demo_saved_score_slot = score_slot;
    demo_saved_option_e = save_data.option_e;
    demo_saved_difficulty_rate = difficulty_rate;
    demo_saved_translucency = save_data.translucency_off;
}

void restore_settings_after_demo() {
    stage_order_index = demo_saved_order_index;
    save_data.ship = demo_saved_ship;
    save_data.graphics_level = demo_saved_graphics_level;
    score_slot = demo_saved_score_slot;
    save_data.option_e = demo_saved_option_e;
    difficulty_rate = demo_saved_difficulty_rate;
    save_data.translucency_off = demo_saved_translucency;
    // Comes after graphics_level is back, since the effect flags and scenery_off are derived from
    // it.
    apply_graphics_level();
}
