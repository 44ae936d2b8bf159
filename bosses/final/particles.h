// Taking the final boss's pictures apart into the pool of pixel particles.
#pragma once

#include "render/pixel_particles.h"

// A picture on the boss's sheet. Its pixels take the lowest free entries; those that find none are left out.
struct SheetRegion {
    int left;  // it begins in the top row
    int width, height;
};

// The current actor's: a white cloud around the last projection, which is to gather into the picture.
void build_unit_particles(const SheetRegion& region);
void release_pixel_particles(u16 owner);

// The last form's picture at the last projection, each pixel about to fly off its own way.
void build_particle_burst();
void update_particle_burst();
