// The head-up display.
#include "stage/hud.h"

#include <string_view>

#include "core/actors/hits.h"
#include "core/data/run_state.h"
#include "core/data/stage_state.h"
#include "render/text.h"

namespace {

// Draws the stage's status text at one depth. A label sets the style and the pen, and the number
// or marks after it carry on from there, so the label must come first. Drawing the score also
// counts the bonus display down, so it fades out by calls.
constexpr s32 HUD_DEPTH = -20000;

void draw_label(Vec2 at, std::string_view label) {
    set_text_style({.depth = HUD_DEPTH});
    move_pen(at);
    draw_text_shadowed(label);
}

// One mark for each `per_mark`; what is left over shows as a last, fainter one.
void draw_marks(std::string_view mark, int amount, int per_mark) {
    for (int i = 0; i < amount / per_mark; ++i) draw_text_shadowed(mark);
    const int left_over = amount % per_mark;
    if (left_over == 0) return;
    set_text_style(
        {.kind = DRAW_TRANSLUCENT, .depth = HUD_DEPTH, .transparency = 100 - left_over * 100 / per_mark});
    draw_text_shadowed(mark);
}

}  // namespace

void draw_score_and_time() {
    draw_label({198, 224}, "SCORE:");
    draw_number6_shadowed(scores[score_slot]);
    if (bonus_display_ticks != 0) {
        --bonus_display_ticks;
        draw_label({18, 224}, "BONUS:");
        draw_number6_shadowed(bonus_value);
    }
    draw_label({198, 16}, "R-TIME:");
    draw_number5_shadowed(stage_time_left);
}

void draw_ship_status(PlayerShip ship) {
    const bool wrecked = ship.armour == HP_DEAD;
    draw_label({19, 16}, "ARMORED:");
    // A wreck's armour is the special value HP_DEAD, not an amount to be counted in marks.
    if (!wrecked) draw_marks("@", ship.armour, 100);

    draw_label({19, 32}, "AMMO:");
    // Heat 26 leaves 150: seven full marks, then one at transparency 50 for the odd 10.
    draw_marks(">", HEAT_OVERHEATED - std::clamp<int>(ship.heat, HEAT_WARM, HEAT_OVERHEATED), 20);

    if (!wrecked) return;
    // A partial mark leaves the translucent style set, so it is reset here.
    set_text_style({.depth = HUD_DEPTH});
    move_pen({119, 106});
    draw_text("GAME OVER");
}
