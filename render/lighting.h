// How brightly a face is lit. A level runs from 0 to 1; normals are unit vectors.
#pragma once

#include "render/direction.h"
#include "render/queue.h"

// By both lights, dimmed with depth, plus the ambient light. `flags` are PolygonFlag bits.
double light_level(Direction normal, s32 depth, u32 flags);
// By the first light alone, which effects see mirrored in depth.
double effect_light_level(Direction normal, bool glows);

Rgb lit(u16 rgb565, double level);
