// What the controllers of all screens share: the trigger, the fade and the full-screen picture.
#pragma once

#include "core/actors/actors.h"
#include "core/data/scene.h"
#include "render/display.h"
#include "render/sprite_ids.h"

// A screen with several ways out numbers them from FADING_OUT upward.
enum FadePhase : u8 { FADING_IN, SHOWN, FADING_OUT };

constexpr int FULL_BRIGHTNESS = 100;
constexpr s32 PICTURE_DEPTH = 128;
constexpr Vec2 SCREEN_CENTRE = {SCREEN_CENTRE_X, SCREEN_CENTRE_Y};

constexpr SpriteId SPRITE_BACKDROP = 193;  // of the logo and the model viewer

struct Screen {
    Actor& self;
    u8& trigger_edge = self.b1;
    u8& phase = self.b2;
    u8& brightness = self.b3;  // percent

    // True on the release of a press that began on this screen.
    bool trigger_fired();

    // One step of a fade, if it is under way. Both return true on its last step.
    bool fade_in(int step);
    bool fade_out(int step);
};

// Every screen drops ESC's latch in each of its updates. One that runs on every tick can never be paused; the
// others can, by a press that falls between the two ticks of a pair.
inline void ignore_pause_key() { pause_latch = PAUSE_RUNNING; }

// Removes the controller and ends the scene.
void end_screen(Scene next);

void draw_scene_picture();
// Asks for the trigger, in the current text style.
void draw_trigger_prompt(int y);
void play_confirmation();
