// A developer's turntable for the first four models of the model table, worked with the function keys.
#include <algorithm>

#include "core/input/input.h"
#include "core/screens/behaviours.h"
#include "core/screens/screen.h"
#include "render/models.h"
#include "render/palette.h"
#include "render/queue.h"

namespace {

using enum platform::Key;

// Shows one model at a time and lets held keys choose, move and turn it. The state lives in the
// current actor: the choice, the delay and the angles in its spare fields, the position in its own
// coordinates. Each update reads the keys, sets the camera and lights again and then draws. The
// trigger starts a fade that ends at the title.
constexpr int FADE_STEP = 3;
constexpr int MODEL_COUNT = 4;
constexpr int PICK_DELAY = 10;  // updates
constexpr int STEP = 5;         // units, or degrees
constexpr s32 START_DEPTH = 2 * PLAYER_PLANE;
constexpr s32 MODEL_SIZE = 200;

// The members refer to fields of the actor, so a Viewer passed by value still changes the same
// actor.
struct Viewer : Screen {
    u8& started = self.b0;
    u8& model = self.b4;
    u8& pick_delay = self.b5;
    s32& turn_x = self.d0;
    s32& turn_y = self.d1;
    s32& turn_z = self.d2;
};

// Gives -1, 0 or 1; holding both keys cancels out.
int key_axis(platform::Key less, platform::Key more) { return key_held(more) - key_held(less); }

// Adding 360 first keeps the remainder from going negative: 0 turned back becomes 355, and 355
// turned forward becomes 0.
void turn(s32& degrees, int direction) { degrees = (degrees + 360 + STEP * direction) % 360; }

void pick_model(Viewer viewer) {
    const int direction = key_axis(KEY_F1, KEY_F2);
    if (direction != 0 && viewer.pick_delay == 0) {
        // The choice stops at either end instead of wrapping. The sum is made as an int, so 0 - 1
        // is -1 and is clamped to 0 before it goes back into the byte.
        viewer.model = std::clamp(viewer.model + direction, 0, MODEL_COUNT - 1);
        viewer.pick_delay = PICK_DELAY;
    }
    // The countdown starts in the update that sets it, so a held key picks a model every 10
    // updates.
    if (viewer.pick_delay != 0) --viewer.pick_delay;
}

void handle_model(Viewer viewer) {
    cur.z += STEP * key_axis(KEY_F4, KEY_F3);
    cur.x += STEP * key_axis(KEY_F5, KEY_F6);
    turn(viewer.turn_x, key_axis(KEY_F7, KEY_F8));
    turn(viewer.turn_y, key_axis(KEY_F9, KEY_F10));
    turn(viewer.turn_z, key_axis(KEY_F11, KEY_F12));
}

void set_up_studio() {
    camera_x = camera_y = camera_z = 0;
    camera_pitch = camera_yaw = camera_roll = 0;
    far_limit = 9000;
    depth_cue = 100;
    ambient_light = 0.3;
    light_intensity = 1;
    light2_on = false;
    light_angle = 225;
    light_dir.z = -1;
    update_view_and_lights();
    // Copied after the update, so the models get the light direction as that call leaves it.
    model_light_dir = light_dir;
}

}  // namespace

void update_model_viewer() {
    Viewer viewer{{cur}};
    ignore_pause_key();
    // The depth is set once; doing it on each update would undo what F3 and F4 add.
    if (!viewer.started) {
        viewer.started = true;
        cur.z = START_DEPTH;
    }
    pick_model(viewer);
    handle_model(viewer);

    draw_sprite({.sprite = SPRITE_BACKDROP,
                 .kind = DRAW_FILL,
                 .at = SCREEN_CENTRE,
                 .depth = DEPTH_BEHIND_ALL,
                 .scale = 100,
                 .colour = COLOUR_BLUE});
    set_up_studio();
    draw_model_actor_relative(model_table[viewer.model],
                              {.rotation = {viewer.turn_x, viewer.turn_y, viewer.turn_z},
                               .scale = MODEL_SIZE,
                               .flags = POLY_TWO_SIDED | POLY_FLIP_LIT});

    viewer.fade_in(FADE_STEP);
    if (viewer.fade_out(FADE_STEP)) return end_screen(SCENE_TITLE);
    // Tested after the fades, so the fade-out takes its first step in the next update. A release
    // during the fade-in cuts that short.
    if (viewer.trigger_fired()) viewer.phase = FADING_OUT;
}
