// A picture that waits for the trigger: after an area, or as the game's last.
#include "core/audio/sound.h"
#include "core/screens/behaviours.h"
#include "core/screens/screen.h"

namespace {

constexpr int FADE_STEP = 10;

void fire_salute() {
    play_sound(SOUND_SLOT_MG0, 500, -1000);
    play_sound(SOUND_SLOT_MG1, 500, 1000);
}

}  // namespace

void update_clear_picture_screen() {
    Screen picture{cur};
    ignore_pause_key();
    draw_scene_picture();

    if (picture.fade_in(FADE_STEP)) fire_salute();
    if (picture.fade_out(FADE_STEP)) return end_screen(SCENE_STAGE_ENTRY);
    if (picture.trigger_fired()) picture.phase = FADING_OUT;
}
