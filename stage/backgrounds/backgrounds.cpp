// What the backgrounds share.
#include "stage/backgrounds/backgrounds.h"

#include "core/data/scene.h"
#include "render/camera.h"
#include "render/display.h"
#include "render/overlays.h"

// Sets the global camera and light values and draws the full-screen fills and cloud haze for the
// stages' backgrounds, with motion that follows from scene_tick alone.
void set_up_view(Vec3 camera, const Lighting& lighting) {
    camera_x = camera.x;
    camera_y = camera.y;
    camera_z = camera.z;
    far_limit = 9000;
    light_intensity = lighting.intensity;
    ambient_light = lighting.ambient;
    depth_cue = lighting.depth_cue;
}

void aim_light(int degrees, double z) {
    light_angle = degrees;
    light_dir.z = z;
    update_view_and_lights();
    // Copied after the update, so that it holds light_dir as the update leaves it.
    model_light_dir = light_dir;
}

// Starts at 240 degrees and moves one degree every 10 ticks: tick 1200 gives 120 + 240 = 360,
// which wraps to 0.
void turn_light(double z) { aim_light((scene_tick % 3600 / 10 + 240) % 360, z); }

void fill_screen(SpriteId size_of, int colour, s32 depth) {
    draw_sprite({.sprite = size_of,
                 .kind = DRAW_FILL,
                 .at = {SCREEN_CENTRE_X, SCREEN_CENTRE_Y},
                 .depth = depth,
                 .scale = 100,
                 .colour = colour});
}

// Counts down from 95 and starts again: pace 2 takes 48 steps, from 95 to 1. A pace of 0 or above
// 96 would divide by zero.
int cloud_offset(int pace) { return 95 - scene_tick % (96 / pace) * pace; }

void draw_cloud_haze(s32 depth, int dim, int pace) {
    draw_haze({.type = OVERLAY_CLOUD, .depth = depth, .dim = dim, .offset = cloud_offset(pace)});
}
