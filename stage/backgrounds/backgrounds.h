// The four stages' backgrounds, which the director runs, and what they share.
#pragma once

#include "render/queue.h"

void set_up_orbit();
void update_orbit();
void set_up_ocean();
void update_ocean();
void set_up_fortress();
void update_fortress();
void set_up_moon();
void update_moon();

// For a sea that has just been loaded: once the storm is gathering, it is dark.
void darken_sea_if_due();

struct Lighting {
    double intensity;
    double ambient;
    s32 depth_cue;  // 100: off
};
void set_up_view(Vec3 camera, const Lighting& lighting);

// Also the light of the models that are drawn at an actor.
void aim_light(int degrees, double z);
// The same, going round once in 3600 updates.
void turn_light(double z);

// A rectangle of the sprite's size, in the middle of the screen.
void fill_screen(SpriteId size_of, int colour, s32 depth = DEPTH_BEHIND_ALL);

// How far the cloud has streamed past, at `pace` 1, 2 or 3.
int cloud_offset(int pace);
void draw_cloud_haze(s32 depth, int dim, int pace);
