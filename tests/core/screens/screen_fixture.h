// Runs one screen's controller without a display.
#pragma once

#include <string>

#include "core/app/scenes/assets.h"
#include "core/data/scene.h"
#include "core/input/input.h"
#include "tests/support/arena.h"

class ScreenTest : public Arena {
protected:
    static void show(const Actor& controller) {
        start_controller(controller);
        scene_tick = tick_phase = 0;
        input_word = 0;
    }

    static void hold(u16 keys, int ticks) {
        input_word = keys;
        while (ticks-- > 0) tick();
        input_word = 0;
    }

    // Released, pressed, released: an update each.
    static void pull_trigger() {
        update();
        hold(INPUT_A, 2);
        update();
    }

    static int ticks_until_scene_ends(int limit = 10000) {
        int ticks = 0;
        for (; scene_active && ticks < limit; ++ticks) tick();
        return ticks;
    }

    // The queued glyphs whose centres lie at height `y`, without their shadows.
    static std::string text_at(int y) {
        constexpr int GLYPH_OF_CODE_0 = 224;
        if (!sheets_exist()) y *= 2;  // as text is placed without a display
        std::string text;
        for (const DrawEntry& entry : draw_list) {
            const int code = entry.sprite_id - GLYPH_OF_CODE_0;
            if (entry.flags != 0 && entry.y == y && code >= ' ' && code <= 127)
                text += static_cast<char>(code);
        }
        return text;
    }
};
