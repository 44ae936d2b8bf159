// The flat ring that races out from a boss's end.
#include "render/geometry.h"
#include "stage/effects/effect_kinds.h"

namespace {

constexpr int SEGMENTS = 16;

Vec3 on_circle(double radius, int segment) {
    const double degrees = segment * (360.0 / SEGMENTS);
    return {truncated(radius * cos_degrees(degrees)), truncated(radius * sin_degrees(degrees)), 0};
}

void submit_segment(int segment, double outer, double inner, u16 colour) {
    submit_actor_quad({.points = {on_circle(outer, segment), on_circle(inner, segment),
                                  on_circle(inner, segment + 1), on_circle(outer, segment + 1)},
                       .colour = colour,
                       .flags = POLY_ADDITIVE | POLY_FULL_BRIGHT | POLY_BLEND});
}

}  // namespace

// The radii and the growth are unsigned throughout, so a ring that is to end at 0 goes before it divides by
// it.
void update_shockwave(Shockwave ring) {
    if (static_cast<u32>(ring.hollow) >= ring.end_radius) return remove_self();
    ring.growth += ring.acceleration;
    ring.radius += ring.growth;
    ring.hollow += static_cast<u32>(ring.growth) >> 1;
    const u32 inner = static_cast<u32>(ring.radius) * static_cast<u32>(ring.hollow) / ring.end_radius;
    for (int segment = 0; segment < SEGMENTS; ++segment) {
        submit_segment(segment, ring.radius, inner, ring.colour);
        if (ring.style != Shockwave::SINGLE) {
            submit_segment(segment, ring.radius, 0.8 * ring.radius, ring.rim_colour);
        }
    }
}
