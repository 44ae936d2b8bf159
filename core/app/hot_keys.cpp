// The keys that change the graphics level and the draw rate during play.
#include "core/app/hot_keys.h"

#include "core/data/graphics_level.h"
#include "core/data/scene.h"
#include "core/input/input.h"
#include "render/text.h"

namespace {

// Even steps wait for a press of HOME, odd ones for its release.
enum DisplayCycle : s32 {
    NEXT_TRANSLUCENT = 0,
    NEXT_TRANSLUCENT_HALF_RATE = 2,
    NEXT_OPAQUE = 4,
    NEXT_OPAQUE_HALF_RATE = 6,
    DISPLAY_CYCLE_LENGTH = 8,
};

void choose_graphics_level(int level) {
    save_data.graphics_level = level;
    apply_graphics_level();
    set_text_style({.depth = -20000});
    move_pen({180, 208});
    draw_text_shadowed("GRP_L:");
    draw_number6_shadowed(level);
}

void step_display_cycle() {
    s32& cycle = save_data.display_cycle;
    // The step is kept in the save data, so it may hold any number. One outside the cycle switches
    // the key off.
    if (cycle < 0 || cycle >= DISPLAY_CYCLE_LENGTH) return;
    const bool awaits_press = cycle % 2 == 0;
    // Waiting for press and release in turn makes a held key count once, however often this is
    // called.
    if (held(INPUT_HOME) != awaits_press) return;

    if (cycle == NEXT_TRANSLUCENT || cycle == NEXT_OPAQUE) {
        save_data.translucency_off = cycle == NEXT_OPAQUE;
        // The countdown is set along with the rate, so that no rest of the old one delays the
        // change.
        draw_countdown = save_data.draw_rate = 1;
    } else if (cycle == NEXT_TRANSLUCENT_HALF_RATE || cycle == NEXT_OPAQUE_HALF_RATE) {
        draw_countdown = save_data.draw_rate = 2;
    }
    // From step 0 a press sets translucency at full rate and leads to 1, the release leads to 2,
    // and the next press halves the rate. Step 7 wraps to 0.
    cycle = (cycle + 1) % DISPLAY_CYCLE_LENGTH;
}

}  // namespace

void handle_hot_keys() {
    // These act for as long as they are held. With several down, the last test wins, so F3 beats
    // F2 and F1.
    if (key_held(platform::KEY_F1)) choose_graphics_level(6);
    if (key_held(platform::KEY_F2)) choose_graphics_level(3);
    if (key_held(platform::KEY_F3)) choose_graphics_level(0);
    if (first_of_pair()) step_display_cycle();
}
