// What the controllers of all screens share: the trigger, the fade and the full-screen picture.
#include "core/screens/screen.h"

#include <algorithm>

#include "core/audio/sound.h"
#include "core/input/input.h"
#include "render/overlays.h"
#include "render/queue.h"
#include "render/text.h"

namespace {

// Supplies the trigger, the fades and the closing step that screen controllers share, with their
// state kept in the controller's own actor. A controller can call both fades in each update,
// because the phase lets at most one of them act. The trigger needs a release, a press and another
// release, so a button still held from the screen before does not count.
enum TriggerEdge : u8 { UNARMED, SEEN_RELEASED, SEEN_PRESSED };

}  // namespace

bool Screen::trigger_fired() {
    if (held(INPUT_A)) {
        if (trigger_edge == SEEN_RELEASED) trigger_edge = SEEN_PRESSED;
        return false;
    }
    const bool fired = trigger_edge == SEEN_PRESSED;
    // After firing, a further update without the button is needed before a new press counts.
    trigger_edge = fired ? UNARMED : SEEN_RELEASED;
    return fired;
}

bool Screen::fade_in(int step) {
    if (phase != FADING_IN) return false;
    brightness += step;
    fade_black(brightness);
    // Ends the fade when another step would pass 100. Steps of 3 reach 99, where 102 would be too
    // much, and the value is then set to 100.
    if (brightness + step <= FULL_BRIGHTNESS) return false;
    brightness = FULL_BRIGHTNESS;
    phase = SHOWN;
    return true;
}

bool Screen::fade_out(int step) {
    if (phase < FADING_OUT) return false;
    // Brightness is a byte, so without the lower bound 2 - 5 would wrap round to 253.
    brightness = std::max(brightness - step, 0);
    fade_black(brightness);
    // True when no whole step is left, which need not be black: steps of 3 from 100 end at 1.
    return brightness < step;
}

void end_screen(Scene next) {
    cur_alive = false;
    leave_scene_for(next);
}

void draw_scene_picture() {
    draw_sprite({.sprite = SPRITE_SCENE_PICTURE,
                 .kind = DRAW_OPAQUE,
                 .at = SCREEN_CENTRE,
                 .depth = PICTURE_DEPTH,
                 .scale = 100});
}

void draw_trigger_prompt(int y) {
    move_pen({69, y});
    draw_text("PUSH SPACE OR TRIG(1)");
}

void play_confirmation() { play_sound(SOUND_SLOT_MECHA, -500); }
