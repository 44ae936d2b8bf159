// Lit triangles, quads and lines in 3D, turned into draw requests.
#include "render/geometry.h"

#include <optional>

#include "core/actors/actors.h"
#include "render/display.h"
#include "render/lighting.h"
#include "render/queue.h"
#include "render/transform.h"

namespace {

// Turns points given around an origin into draw requests. They are rotated and moved by `placed`,
// brought into view, projected, tested against the screen and lit, and a shape is dropped at the
// first step that rules it out. The steps share draw_depth, draw_x and draw_y, so their order
// matters: within_depth must come before on_screen, which needs every point in front of the eye,
// and before lit_polygon, which reads the depth. Effect triangles and lines take shorter paths
// with their own rules for depth.
template <size_t N>
using Points = std::array<WidePoint, N>;

constexpr s32 EFFECT_FAR_LIMIT = 9000;
constexpr int NEUTRAL_GREY = 128;

Direction direction_of(WidePoint v) {
    return {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)};
}

// Uses the first three points only, so a quad is taken to be flat. The order of the points decides
// the sign, which POLY_REVERSED turns round.
template <size_t N>
Direction normal_of(const Points<N>& points, u32 flags) {
    const Direction normal = cross(direction_of(points[1] - points[0]), direction_of(points[2] - points[1]));
    return flags & POLY_REVERSED ? -normal : normal;
}

template <size_t N>
WidePoint centre_of(const Points<N>& points) {
    WidePoint sum;
    for (const WidePoint& point : points) sum = sum + point;
    // The shift rounds down while the division rounds toward zero: a sum of -5 gives -2 for a quad
    // but -1 for a triangle.
    if (N == 4) return {sum.x >> 2, sum.y >> 2, sum.z >> 2};
    return {sum.x / 3, sum.y / 3, sum.z / 3};
}

template <size_t N>
Points<N> placed(const std::array<Vec3, N>& points, Rotation rotation, WidePoint origin) {
    Points<N> result;
    std::ranges::transform(points, result.begin(), widened);
    if (rotation != Rotation{}) std::ranges::transform(result, result.begin(), orientation_of(rotation));
    for (WidePoint& point : result) point = point + origin;
    return result;
}

// Depths in view space count from the screen, which lies focal_length before the eye.
WidePoint actor_origin() { return {cur.x, cur.y, s64{cur.z} - focal_length}; }

Points<3> placed_at_actor(const Triangle& triangle) {
    Points<3> points = placed(triangle.points, triangle.rotation, actor_origin());
    if (triangle.swap) std::swap(points[1], points[2]);
    return points;
}

// Presses what lies behind the screen onto it and sets draw_depth. False: all behind, or too far away.
template <size_t N>
bool within_depth(Points<N>& view, u32 flags) {
    // With z at 0 or more, the distance z + focal_length used for projecting cannot reach zero or
    // turn negative. Depths of -50, 10 and 20 become 0, 10 and 20, so the centre is at 10 and
    // draw_depth is focal_length + 11.
    for (WidePoint& point : view) point.z = std::max<s64>(point.z, 0);
    if (std::ranges::all_of(view, [](WidePoint point) { return point.z == 0; })) return false;
    draw_depth = narrowed(centre_of(view).z + focal_length + 1);
    return draw_depth <= far_limit || (flags & POLY_NO_FAR_REJECT);
}

// Kept to what a biased word can hold, so that a corner far outside does not come round the other side.
s32 screen_coordinate(s64 offset, s64 distance, int centre) {
    constexpr s64 REACH = 32000;
    return static_cast<s32>(std::clamp(in_perspective(offset, distance) + centre, -REACH, REACH));
}

using Corners = std::array<Vec2, 4>;

// Sets draw_x and draw_y to the first corner. Nothing when all corners lie beyond one edge of the screen.
template <size_t N>
std::optional<Corners> on_screen(const Points<N>& view) {
    Corners corners;
    corners[3] = {-WORD_BIAS, -WORD_BIAS};  // a triangle leaves these words 0
    // Handles one axis, chosen by the member pointers. A shape is dropped only if all its corners
    // are off the same side: on a width of 320, x of 320, 330 and 400 is dropped, but -10, -5 and
    // 400 is kept, as it may cross the screen. `first` is written before the verdict, so draw_x
    // changes even for a dropped shape.
    const auto project = [&](s64 WidePoint::*from, s32 Vec2::*to, int size, s32& first) {
        bool all_before = true, all_beyond = true;
        for (size_t i = 0; i < N; ++i) {
            corners[i].*to = screen_coordinate(view[i].*from, view[i].z + focal_length, size / 2);
            all_before &= corners[i].*to < 0;
            all_beyond &= corners[i].*to >= size;
        }
        first = corners[0].*to;
        return !all_before && !all_beyond;
    };
    if (!project(&WidePoint::x, &Vec2::x, SCREEN_WIDTH, draw_x)) return std::nullopt;
    if (!project(&WidePoint::y, &Vec2::y, SCREEN_HEIGHT, draw_y)) return std::nullopt;
    return corners;
}

// Only the 3D device reads them.
template <size_t N>
std::array<s32, 4> distances_of(const Points<N>& view) {
    std::array<s32, 4> distances{};
    if (!uses_3d_renderer()) return distances;
    std::ranges::transform(view, distances.begin(), [](WidePoint point) {
        return vector_length(narrowed(point.z + focal_length + 1), narrowed(point.x), narrowed(point.y));
    });
    return distances;
}

// A polygon that can be seen; its depth is in draw_depth.
struct Visible {
    Corners corners;
    std::array<s32, 4> distances;
    double light;
};

// Needs draw_depth to be set already, for the dimming. quad_request later replaces the tint with
// the quad's sprite, so the value here lasts only for triangles.
template <size_t N>
Visible lit_polygon(const Points<N>& view, const Corners& corners, Direction normal, u32 flags) {
    damage_tint = SPRITE_UNTEXTURED;  // behaviours that draw a model go on to read this
    return {corners, distances_of(view), light_level(normal, draw_depth, flags)};
}

// Fills `view` for the caller with the points as the camera sees them, already pressed onto the
// screen. Lighting uses the normal of the world points instead, so a face keeps its angle to the
// lights when the camera turns.
template <size_t N>
std::optional<Visible> view_in_world(const Points<N>& world, Points<N>& view, u32 flags) {
    std::ranges::transform(world, view.begin(), seen_by_camera);
    if (!within_depth(view, flags)) return std::nullopt;
    const std::optional<Corners> corners = on_screen(view);
    if (!corners) return std::nullopt;

    const Direction normal = unit_vector(normal_of(world, flags));
    // With POLY_FIXED_FACING the world normal is compared with fixed_normal. Otherwise the view
    // normal is compared with the direction to the face's centre, and a positive product means
    // that it points away from the viewer.
    const bool faces_away = flags & POLY_FIXED_FACING
                                ? dot(normal, fixed_normal) < 0
                                : dot(normal_of(view, flags), direction_of(centre_of(view))) > 0;
    // Only triangles are dropped for facing away; quads go on whichever way they face.
    if (N == 3 && faces_away && !(flags & (POLY_TWO_SIDED | POLY_FIXED_FACING))) return std::nullopt;
    return lit_polygon(view, *corners, faces_away && (flags & POLY_FLIP_LIT) ? -normal : normal, flags);
}

// The points are in view space already, and `view` is a copy so that pressing them leaves the
// caller's alone. The normal comes from the pressed points, and no face is dropped for its facing,
// only lit from the other side if the flags ask for it.
template <size_t N>
std::optional<Visible> view_at_actor(Points<N> view, u32 flags) {
    if (!within_depth(view, flags)) return std::nullopt;
    const std::optional<Corners> corners = on_screen(view);
    if (!corners) return std::nullopt;

    const Direction normal = unit_vector(normal_of(view, flags));
    const Direction front =
        flags & POLY_FIXED_FACING ? fixed_normal : -unit_vector(direction_of(centre_of(view)));
    const bool flipped =
        ((flags & POLY_FLIP_LIT) && dot(normal, front) < 0) || ((flags & POLY_FLIP_NEG_Z) && normal.z < 0);
    return lit_polygon(view, *corners, flipped ? -normal : normal, flags);
}

void queue_triangle(const Visible& polygon, u16 colour, bool additive) {
    draw_quad({.kind = additive ? DRAW_TRIANGLE_ADDITIVE : DRAW_TRIANGLE_FLAT,
               .corners = polygon.corners,
               .rgb = lit(colour, polygon.light),
               .distances = polygon.distances});
}

// The order settles what happens when several flags are set: additive wins over faint, and faint
// over translucent.
DrawKind flat_kind(u32 flags) {
    if (flags & POLY_ADDITIVE) return DRAW_QUAD_ADDITIVE;
    if (flags & POLY_FAINT) return DRAW_QUAD_FAINT;
    return flags & POLY_BLEND ? DRAW_QUAD_TRANSLUCENT : DRAW_QUAD_FLAT;
}

QuadRequest quad_request(const Visible& polygon, u16 colour, int sprite, u32 flags) {
    QuadRequest request = {.sprite = sprite != 0 ? sprite : SPRITE_UNTEXTURED,
                           .kind = sprite != 0 ? DRAW_QUAD_TEXTURED : flat_kind(flags),
                           .corners = polygon.corners,
                           .rgb = lit(colour, polygon.light),
                           .distances = polygon.distances};
    damage_tint = static_cast<u16>(request.sprite);
    // A colour of 0 counts as a request for grey. The grey level travels in the green channel: a
    // light of 0.5 gives 64, and full light or an unlit texture gives 128. POLY_GREY_ALT has no
    // effect without POLY_UNLIT_TEXTURE.
    if (sprite != 0 && (colour == 0 || (flags & POLY_GREY_TEXTURE))) {
        const bool unlit = flags & POLY_UNLIT_TEXTURE;
        request.kind =
            unlit && (flags & POLY_GREY_ALT) ? DRAW_QUAD_TEXTURED_GREY_ALT : DRAW_QUAD_TEXTURED_GREY;
        request.rgb = {.green = unlit ? NEUTRAL_GREY : truncated(polygon.light * NEUTRAL_GREY)};
    }
    return request;
}

}  // namespace

void submit_world_triangle(const Triangle& triangle) {
    Points<3> view;
    const auto polygon =
        view_in_world(placed(triangle.points, triangle.rotation, object_origin()), view, triangle.flags);
    // For triangles POLY_BLEND means additive, whereas for quads it means translucent and
    // POLY_ADDITIVE is the additive one.
    if (polygon) queue_triangle(*polygon, triangle.colour, triangle.flags & POLY_BLEND);
}

void submit_world_quad(const Quad& quad) {
    Points<4> view;
    const auto polygon = view_in_world(placed(quad.points, quad.rotation, object_origin()), view, quad.flags);
    if (!polygon) return;
    // The last quarter of the visible range: with a far_limit of 8000, a quad deeper than 6000 is
    // drawn in its flat colour.
    const bool too_far_for_texture =
        (quad.flags & POLY_FAR_UNTEXTURED) && draw_depth > far_limit - far_limit / 4;
    std::array<s32, 4> view_depths;
    std::ranges::transform(view, view_depths.begin(),
                           [](WidePoint point) { return narrowed(point.z + focal_length); });
    draw_quad_perspective(
        quad_request(*polygon, quad.colour, too_far_for_texture ? 0 : quad.sprite, quad.flags), view_depths);
}

void submit_actor_triangle(const Triangle& triangle) {
    const auto polygon = view_at_actor(placed_at_actor(triangle), triangle.flags);
    if (polygon) queue_triangle(*polygon, triangle.colour, triangle.flags & POLY_BLEND);
}

void submit_actor_quad(const Quad& quad) {
    const u32 flags = quad.flags & ~(POLY_FAINT | POLY_GREY_ALT);  // these are for scenery
    const auto polygon = view_at_actor(placed(quad.points, quad.rotation, actor_origin()), flags);
    if (polygon) draw_quad(quad_request(*polygon, quad.colour, quad.sprite, flags));
}

// Stricter than submit_actor_triangle: a single point on or behind the screen drops the whole
// triangle, where the other would press it flat. The depth counts from the screen without
// focal_length, and the limit is fixed, so far_limit plays no part. damage_tint is left as it was.
void submit_actor_triangle_pts(const Triangle& triangle) {
    const Points<3> view = placed_at_actor(triangle);
    if (std::ranges::any_of(view, [](WidePoint point) { return point.z <= 0; })) return;
    draw_depth = narrowed(centre_of(view).z + 1);
    if (draw_depth > EFFECT_FAR_LIMIT) return;
    const std::optional<Corners> corners = on_screen(view);
    if (!corners) return;

    // The edges are taken in the opposite order to normal_of, which turns the sign round. Here a
    // negative z marks the back, which is dropped unless the triangle is two-sided.
    Direction normal = unit_vector(cross(direction_of(view[2] - view[0]), direction_of(view[1] - view[2])));
    if (normal.z < 0) {
        if (!(triangle.flags & POLY_TWO_SIDED)) return;
        if (triangle.flags & POLY_FLIP_LIT) normal = -normal;
    }
    const bool glows = triangle.flags & POLY_GLOW;
    queue_triangle({*corners, distances_of(view), effect_light_level(normal, glows)}, triangle.colour, glows);
}

void queue_line_3d(const Line3d& line) {
    const auto [from, to] = placed(std::array{line.from, line.to}, line.rotation, object_origin());
    // Here z itself is the distance to project with, without focal_length added, so an end at 0
    // has no place on the screen. draw_depth takes focal_length off again: ends at 600 and 800
    // give 701 - focal_length.
    if (from.z == 0 || to.z == 0) return;
    const auto project = [](WidePoint end) {
        return Vec2{screen_coordinate(end.x, end.z, SCREEN_CENTRE_X),
                    screen_coordinate(end.y, end.z, SCREEN_CENTRE_Y)};
    };
    const Vec2 start = project(from);
    draw_x = start.x, draw_y = start.y;
    draw_depth = narrowed((from.z + to.z) / 2 - focal_length + 1);
    // It is walked from its end back to its start, which decides the pixels that it takes.
    draw_line({.flags = line.flags,
               .from = project(to),
               .to = start,
               .from_colour = line.to_colour,
               .to_colour = line.from_colour});
}
