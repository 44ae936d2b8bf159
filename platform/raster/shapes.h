// The shapes that the rasteriser can draw. The device has made their vertices safe.
#pragma once

#include <array>

#include "platform/device3d.h"

namespace platform::raster {

constexpr int MAX_WIDTH = 1024;
// In pixels from the origin; within it the edge arithmetic fits 64 bits.
constexpr float MAX_COORDINATE = 1 << 21;
constexpr u16 FARTHEST = 0xFFFF;

using Corners = std::array<Vertex, 3>;

// `depths` has a value for each pixel of the target, or is null to draw without the depth test.
void draw_triangle(Surface& target, u16* depths, const Corners& corners, const Paint& paint);
void fill_rectangle(Surface& target, Rect area, Colour colour, const Paint& paint);
void stretch_texture(Surface& target, Rect area, Colour tint, const Paint& paint);
void draw_line(Surface& target, const Vertex& from, const Vertex& to, const Paint& paint);

}  // namespace platform::raster
