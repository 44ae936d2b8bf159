// The camera, the lights, and projecting points into the draw state.
#pragma once

#include "core/data/maths.h"
#include "core/data/play_field.h"
#include "render/direction.h"
#include "render/draw_state.h"

// Every projection magnifies by this, so that a size of 100 comes out at 100 percent in the player's plane.
constexpr s32 PLANE_ZOOM_PERCENT = 126;
constexpr double PLANE_ZOOM = PLANE_ZOOM_PERCENT / 100.0;

// Sines and cosines are fixed-point numbers.
constexpr int SINE_BITS = 12;
constexpr s32 SINE_ONE = 1 << SINE_BITS;

inline s32 far_limit = 40000;
inline s32 camera_x = 0, camera_y = 0, camera_z = 0;
inline s32 camera_yaw = 0, camera_pitch = 0, camera_roll = 0;  // hundredths of a degree

// Of those angles, times SINE_ONE; update_view_and_lights() sets them.
inline s32 camera_yaw_sin = 0, camera_yaw_cos = SINE_ONE;
inline s32 camera_pitch_sin = 0, camera_pitch_cos = SINE_ONE;
inline s32 camera_roll_sin = 0, camera_roll_cos = SINE_ONE;

inline s32 light_angle = 0;  // degrees
inline Direction light_dir;
inline bool light2_on = false;
inline s32 light2_angle = 0;
inline Direction light2_dir;
inline Direction model_light_dir;  // lights the models that are drawn at an actor
inline double light_intensity = 0;
inline double ambient_light = 0;
constexpr s32 DEPTH_CUE_OFF = 100;
inline s32 depth_cue = 0;  // the lower, the sooner distance dims the light
inline Direction fixed_normal;

// The origin of the next 3D object.
inline s32 scratch_x = 0, scratch_y = 0, scratch_z = 0;
inline void set_origin(Vec3 at) { scratch_x = at.x, scratch_y = at.y, scratch_z = at.z; }

// Whole degrees about each axis; applied about y, then x, then z.
struct Rotation {
    s32 x = 0, y = 0, z = 0;
    bool operator==(const Rotation&) const = default;
};

// To be called after changing the camera's or the lights' angles.
void update_view_and_lights();

// For things on the playing field, which the camera does not move.
void project_current_actor();
void project_view_point(Vec3 point);

// Through the camera's position alone. False, with the draw state untouched, when the point lies behind the
// camera or as far from the screen's centre as a limit.
bool project_world_point(s32 size, s32 limit_x, s32 limit_y);      // the current actor's world position
bool project_camera_relative(s32 size, s32 limit_x, s32 limit_y);  // its own position

// Through the whole camera, around the origin. False, with the draw state untouched, when behind it.
bool project_point_3d(Vec3 point, Rotation rotation, s32 size);
