// The camera, the lights, and projecting points into the draw state.
#include "render/camera.h"

#include <cstdlib>

#include "core/actors/actors.h"
#include "render/display.h"
#include "render/transform.h"

namespace {

void aim_light(Direction& light, s32 degrees) {
    light = unit_vector({sin_degrees(degrees), cos_degrees(degrees), light.z});
}

void set_camera_turn(s32 hundredths, s32& sine, s32& cosine) {
    // The angle is in hundredths of a degree, so 18000 make pi radians.
    const Turn turn = Turn::by_radians(hundredths * std::numbers::pi / 18000);
    sine = turn.sine;
    cosine = turn.cosine;
}

s32 magnified(s32 length, s64 distance) {
    // A length seen at exactly focal_length is magnified by PLANE_ZOOM; at twice that distance, by
    // half as much. The distance must not be zero.
    return truncated(length * PLANE_ZOOM * focal_length / static_cast<double>(distance));
}

void set_draw_state(WidePoint from_centre, s32 scale) {
    draw_x = narrowed(from_centre.x + SCREEN_CENTRE_X);
    draw_y = narrowed(from_centre.y + SCREEN_CENTRE_Y);
    draw_depth = narrowed(from_centre.z);
    draw_scale_x = draw_scale_y = static_cast<u16>(scale);
}

bool project_from_camera_position(WidePoint point, s32 size, Vec2 limit) {
    const s64 depth = point.z - camera_z;
    // Depth 0 is still accepted, as the distance is then focal_length. A refused point leaves the
    // draw state untouched.
    if (depth < 0) return false;
    const s64 distance = depth + focal_length;
    const s64 x = in_perspective(camera_x - point.x, distance);
    const s64 y = in_perspective(camera_y - point.y, distance);
    // The limits are measured from the middle of the screen, before the centre is added, and a
    // point exactly on a limit is refused.
    if (std::abs(x) >= limit.x || std::abs(y) >= limit.y) return false;
    set_draw_state({x, y, depth + 1}, magnified(size, distance));
    return true;
}

}  // namespace

Orientation orientation_of(Rotation rotation) {
    // All faces of a model ask for the same one.
    static Rotation last_rotation;
    // A first call with a default Rotation returns this default Orientation uncomputed, so it
    // relies on that default meaning no turn.
    static Orientation last;
    if (rotation != last_rotation) {
        last_rotation = rotation;
        last = {Turn::by_degrees(rotation.x), Turn::by_degrees(rotation.y), Turn::by_degrees(rotation.z)};
    }
    return last;
}

// The stored sines and cosines follow the camera's angles only when this is called, so call it
// after changing an angle and before using them.
void update_view_and_lights() {
    aim_light(light_dir, light_angle);
    if (light2_on) aim_light(light2_dir, light2_angle);
    set_camera_turn(camera_yaw, camera_yaw_sin, camera_yaw_cos);
    set_camera_turn(camera_pitch, camera_pitch_sin, camera_pitch_cos);
    set_camera_turn(camera_roll, camera_roll_sin, camera_roll_cos);
}

void project_current_actor() { project_view_point(cur.position()); }

void project_view_point(Vec3 point) {
    // Avoids dividing by zero. A negative distance passes through and gives a negative scale for a
    // positive focal length.
    const s32 distance = point.z == 0 ? 1 : point.z;
    const s32 scale = focal_length * PLANE_ZOOM_PERCENT / distance;
    set_draw_state(
        {magnified(point.x, distance), magnified(point.y, distance), s64{point.z} - focal_length + 1}, scale);
    // Fog thickens as the scale falls: a scale of 30 gives 70, while 100 or more gives none. A
    // negative scale is held at 100.
    draw_fog = static_cast<u16>(std::clamp(100 - scale, 0, 100));
}

bool project_world_point(s32 size, s32 limit_x, s32 limit_y) {
    return project_from_camera_position({cur.world_x, cur.world_y, cur.world_z}, size, {limit_x, limit_y});
}

bool project_camera_relative(s32 size, s32 limit_x, s32 limit_y) {
    return project_from_camera_position(widened(cur.position()), size, {limit_x, limit_y});
}

bool project_point_3d(Vec3 point, Rotation rotation, s32 size) {
    // The point turns about the object's own origin before it is moved to the object's place. In
    // the other order the turn would swing it round the world's origin.
    const WidePoint seen = seen_by_camera(orientation_of(rotation)(widened(point)) + object_origin());
    if (seen.z <= 0) return false;
    const s64 distance = seen.z + focal_length;
    // The depth stored here includes focal_length, whereas the other projections take it out and
    // store 1 for a point at that distance.
    set_draw_state({in_perspective(seen.x, distance), in_perspective(seen.y, distance), distance + 1},
                   magnified(size, distance));
    return true;
}
