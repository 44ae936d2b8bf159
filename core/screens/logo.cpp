// The logo: the first thing that the game shows.
#include "core/screens/behaviours.h"
#include "core/screens/screen.h"
#include "render/palette.h"
#include "render/queue.h"

namespace {

constexpr int FADE_STEP = 3;
// Counted from the scene's load, so the fade-in is part of it.
constexpr int UPDATES_SHOWN = 135;
constexpr int FAINTEST_EMBLEM = 6;  // percent

void draw_backdrop() {
    draw_sprite({.flags = DRAW_FLAG_EVERY_TICK,
                 .sprite = SPRITE_BACKDROP,
                 .kind = DRAW_FILL,
                 .at = SCREEN_CENTRE,
                 .depth = 1280,
                 .scale = 100,
                 .colour = COLOUR_BLACK});
}

void draw_emblem_copy(DrawKind kind, int scale, int transparency) {
    draw_sprite({.flags = DRAW_FLAG_EVERY_TICK,
                 .sprite = SPRITE_SCENE_PICTURE,
                 .kind = kind,
                 .at = {SCREEN_CENTRE_X, 112},
                 .depth = PICTURE_DEPTH,
                 .scale = scale,
                 .transparency = transparency});
}

// While it fades, a small and a large copy close in on the emblem's true size.
void draw_emblem(int brightness) {
    // Once full, one opaque copy replaces the two additive ones, whose light would add up where
    // they overlap.
    if (brightness == FULL_BRIGHTNESS) {
        draw_emblem_copy(DRAW_OPAQUE, 100, 0);
    } else if (brightness >= FAINTEST_EMBLEM) {
        draw_emblem_copy(DRAW_ADDITIVE, brightness, 25);
        // Shrinks twice as fast as the small copy grows. At brightness 40 the two are at 40 and
        // 220 percent, at 90 they are at 90 and 120, and at 100 they would meet.
        draw_emblem_copy(DRAW_ADDITIVE, 300 - 2 * brightness, 25);
    }
}

}  // namespace

void update_logo_screen() {
    Screen logo{cur};
    ignore_pause_key();
    cur.flags |= ACTOR_FLAG_EVERY_TICK;

    draw_backdrop();
    // Comes before the emblem is drawn, so that the picture shows this tick's brightness.
    logo.fade_in(FADE_STEP);
    draw_emblem(logo.brightness);
    if (logo.fade_out(FADE_STEP)) return end_screen(SCENE_TITLE);
    // Stands after the call of fade_out, so the fade begins with the next run. The comparison is
    // strict: update 136 is the first to end the wait. Setting the phase again during the fade
    // changes nothing.
    if (scene_tick > UPDATES_SHOWN || logo.trigger_fired()) logo.phase = FADING_OUT;
}
