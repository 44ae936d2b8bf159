// The 3D device's front: it makes vertices safe and picks the routine for each shape.
#include "platform/device3d.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/raster/lanes.h"
#include "platform/raster/shapes.h"

namespace platform {
namespace {

// NaN becomes `low`.
float within(float value, float low, float high) { return value > low ? std::min(value, high) : low; }

// Infinities pass, as made_safe() can bring them to an edge; a NaN has no edge to go to, so the
// whole shape is dropped.
bool has_place(const Vertex& vertex) { return !std::isnan(vertex.x) && !std::isnan(vertex.y); }

Vertex made_safe(Vertex vertex) {
    constexpr float RHW_RANGE = 1e10F;  // wider than any view depth, and far from the slow denormals
    vertex.x = within(vertex.x, -raster::MAX_COORDINATE, raster::MAX_COORDINATE);
    vertex.y = within(vertex.y, -raster::MAX_COORDINATE, raster::MAX_COORDINATE);
    vertex.z = within(vertex.z, 0, 1);
    // Zero, negative and NaN values all become 1e-10, so the result is always positive.
    vertex.rhw = within(vertex.rhw, 1 / RHW_RANGE, RHW_RANGE);
    vertex.u = within(vertex.u, 0, 1);
    vertex.v = within(vertex.v, 0, 1);
    return vertex;
}

// REPLACE ignores alpha, and ADD_TO_DIMMED at alpha 0 still writes its source, so only these two
// blends leave the picture as it was.
bool is_invisible(const Paint& paint) {
    return paint.alpha == 0 && (paint.blend == Blend::MIX || paint.blend == Blend::ADD);
}

// Whether a strip is an upright rectangle of one colour that needs no more than a fill.
bool is_plain_rectangle(std::span<const Vertex> strip, const Paint& paint) {
    if (strip.size() != 4 || paint.texture || paint.depth_test) return false;
    // The strip must run row by row: the first two vertices share one horizontal edge, the last
    // two the other. Vertices 0 and 3 are then opposite corners, which draw_strip() relies on.
    return strip[0].y == strip[1].y && strip[2].y == strip[3].y && strip[0].x == strip[2].x &&
           strip[1].x == strip[3].x &&
           std::ranges::all_of(strip, [&](const Vertex& v) { return v.colour == strip[0].colour; });
}

Rect pixels_between(const Vertex& a, const Vertex& b) {
    // Rounding up keeps the left and top edges and leaves out the right and bottom: from 10.2 to
    // 20 gives 11 to 20, which covers pixels 11 to 19.
    const auto pixel = [](float at) { return static_cast<int>(std::ceil(at)); };
    return {pixel(std::min(a.x, b.x)), pixel(std::min(a.y, b.y)), pixel(std::max(a.x, b.x)),
            pixel(std::max(a.y, b.y))};
}

}  // namespace

Device3d::Device3d(int width, int height)
    : bounds_{0, 0, width, height}, depths_(static_cast<std::size_t>(width) * height, raster::FARTHEST) {
    assert(width % raster::BLOCK == 0 && width <= raster::MAX_WIDTH);
}

void Device3d::clear_depth() {
    // The fill is skipped when no depth-tested strip has been drawn since the last clear, as the
    // depths are then still at their farthest.
    if (depths_written_) std::ranges::fill(depths_, raster::FARTHEST);
    depths_written_ = false;
}

// The depths are laid out for the device's own size, so a target of another size would not match
// them. The surface is only pointed to and must outlive the scene.
void Device3d::begin_scene(Surface& target) { target_ = target.bounds() == bounds_ ? &target : nullptr; }

void Device3d::draw_strip(std::span<const Vertex> vertices, const Paint& paint) {
    if (!target_ || !std::ranges::all_of(vertices, has_place)) return;
    if (is_plain_rectangle(vertices, paint)) {
        const Rect area = pixels_between(made_safe(vertices[0]), made_safe(vertices[3]));
        return draw_rectangle(area, vertices[0].colour, paint);
    }
    depths_written_ |= paint.depth_test;
    // Four vertices give triangles 0-1-2 and 1-2-3; fewer than three give none.
    for (std::size_t i = 2; i < vertices.size(); ++i) {
        raster::Corners corners = {made_safe(vertices[i - 2]), made_safe(vertices[i - 1]),
                                   made_safe(vertices[i])};
        if (shading_ == Shading::FLAT) corners[1].colour = corners[2].colour = corners[0].colour;
        raster::draw_triangle(*target_, paint.depth_test ? depths_.data() : nullptr, corners, paint);
    }
}

void Device3d::draw_rectangle(Rect area, Colour colour, const Paint& paint) {
    if (!target_ || is_invisible(paint)) return;
    if (paint.texture) return raster::stretch_texture(*target_, area, colour, paint);
    raster::fill_rectangle(*target_, area, colour, paint);
}

void Device3d::draw_line(const Vertex& from, const Vertex& to, const Paint& paint) {
    if (!target_ || !has_place(from) || !has_place(to)) return;
    Vertex end = made_safe(to);
    if (shading_ == Shading::FLAT) end.colour = from.colour;
    raster::draw_line(*target_, made_safe(from), end, paint);
}

}  // namespace platform
