// A spindle in two whirling bands.
#include "bosses/spinning_top.h"

#include <array>

#include "core/data/scene.h"
#include "render/geometry.h"

namespace {

// RGB565.
constexpr u16 STEEL = 0xE7FE, GREEN = 0x03E8, SEA_GREEN = 0x03EC, DARK_GREEN = 0x0320;

// A level ring of corners at height `y`. Asking for index `corners` gives 360 degrees, which is
// corner 0 again, so the loops can use `i + 1` without wrapping it.
struct Circle {
    int radius, y, corners;

    Vec3 operator[](int corner) const {
        const double degrees = corner * 360.0 / corners;
        return {truncated(radius * cos_degrees(degrees)), y, truncated(radius * sin_degrees(degrees))};
    }
};

// Two cones share the waist. The lower one lists its points in the other order, which keeps the
// same winding as seen from outside; these faces are not flagged two-sided.
void draw_spindle(int spin) {
    constexpr Circle WAIST = {.radius = 30, .y = 30, .corners = 16};
    constexpr Vec3 TIP = {0, -100, 0}, FOOT = {0, 60, 0};
    for (int i = 0; i < WAIST.corners; ++i) {
        submit_actor_triangle_pts({{WAIST[i], WAIST[i + 1], TIP}, {.y = spin}, STEEL});
        submit_actor_triangle_pts({{WAIST[i], FOOT, WAIST[i + 1]}, {.y = spin}, STEEL});
    }
}

struct Band {
    int radius, top, bottom;
    u16 lower_colour, upper_colour;
};
constexpr Band INNER_BAND = {37, 20, 50, GREEN, SEA_GREEN};
constexpr Band OUTER_BAND = {42, 25, 45, DARK_GREEN, DARK_GREEN};

void draw_band(const Band& band, int spin) {
    constexpr int CORNERS = 12;
    const Circle top = {band.radius, band.top, CORNERS}, bottom = {band.radius, band.bottom, CORNERS};
    const auto submit = [spin](const std::array<Vec3, 3>& points, u16 colour) {
        submit_actor_triangle_pts({.points = points,
                                   .rotation = {.y = spin},
                                   .colour = colour,
                                   .flags = POLY_GLOW | POLY_TWO_SIDED});
    };
    // Each side is a rectangle cut along its diagonal, which lets the two halves differ in colour.
    for (int i = 0; i < CORNERS; ++i) {
        submit({bottom[i + 1], top[i], bottom[i]}, band.lower_colour);
        submit({top[i + 1], top[i], bottom[i + 1]}, band.upper_colour);
    }
}

}  // namespace

void draw_spinning_top() {
    // The remainders wrap exactly on a full turn, so nothing jumps. At tick 15 the spindle stands
    // at 90 degrees, the inner band at 270 and the outer one, half as fast, at 45.
    draw_spindle(6 * (scene_tick % 60));
    draw_band(INNER_BAND, 360 - 6 * (scene_tick % 60));
    draw_band(OUTER_BAND, 3 * (scene_tick % 120));
}
