// The score after a cleared stage, over a picture of the ship as it came through.
#include "core/data/run_state.h"
#include "core/data/stage_state.h"
#include "core/screens/behaviours.h"
#include "core/screens/screen.h"
#include "render/text.h"

namespace {

// Shows the score of the current slot over the scene picture and waits for the trigger, whose
// release starts a fade to black and then the stage entry.
constexpr int FADE_STEP = 10;

void draw_texts() {
    const bool last_stage = stage_number == STAGE_MOON_BASE;
    set_text_style({.depth = 1});
    // The final heading is one letter longer and so starts 4 pixels further left.
    move_pen({last_stage ? 110 : 114, 64});
    draw_text(last_stage ? "FINAL RESULT" : "AREA RESULT");
    draw_trigger_prompt(184);
    move_pen({105, 104});
    draw_text(invulnerability_used ? "SCORE(I): " : "SCORE: ");
    draw_number6_shadowed(scores[score_slot]);
}

}  // namespace

void update_result_screen() {
    Screen result{cur};
    ignore_pause_key();
    draw_texts();
    draw_scene_picture();

    result.fade_in(FADE_STEP);
    if (result.fade_out(FADE_STEP)) return end_screen(SCENE_STAGE_ENTRY);
    // Tested after the fades, so the first darker step comes in the next update; at 10 percent a
    // step the screen is black after 10.
    if (result.trigger_fired()) {
        result.phase = FADING_OUT;
        play_confirmation();
    }
}
