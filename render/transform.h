// The fixed-point steps that all 3D code shares: turning a point, viewing it, and projecting it.
#pragma once

#include <algorithm>
#include <limits>

#include "render/camera.h"

// Wide enough that no step overflows, whatever 32-bit values go in.
struct WidePoint {
    s64 x = 0, y = 0, z = 0;
};

constexpr WidePoint widened(Vec3 point) { return {point.x, point.y, point.z}; }
constexpr WidePoint operator+(WidePoint a, WidePoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr WidePoint operator-(WidePoint a, WidePoint b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

constexpr s32 narrowed(s64 value) {
    return static_cast<s32>(
        std::clamp<s64>(value, std::numeric_limits<s32>::min(), std::numeric_limits<s32>::max()));
}

// An angle as its sine and cosine, times SINE_ONE.
struct Turn {
    s32 sine = 0, cosine = SINE_ONE;

    static Turn by_radians(double radians) {
        return {truncated(std::sin(radians) * SINE_ONE), truncated(std::cos(radians) * SINE_ONE)};
    }
    static Turn by_degrees(double degrees) { return by_radians(degrees * std::numbers::pi / 180); }

    // Turns the first axis toward the second.
    void apply(s64& first, s64& second) const {
        const s64 turned = (first * cosine - second * sine) >> SINE_BITS;
        second = (first * sine + second * cosine) >> SINE_BITS;
        first = turned;
    }
};

struct Orientation {
    Turn about_x, about_y, about_z;

    WidePoint operator()(WidePoint point) const {
        about_y.apply(point.x, point.z);
        about_x.apply(point.z, point.y);
        about_z.apply(point.y, point.x);
        return point;
    }
};

Orientation orientation_of(Rotation rotation);

inline WidePoint object_origin() { return {scratch_x, scratch_y, scratch_z}; }

inline WidePoint seen_by_camera(WidePoint world) {
    const Orientation camera = {.about_x = {camera_pitch_sin, camera_pitch_cos},
                                .about_y = {camera_yaw_sin, camera_yaw_cos},
                                .about_z = {camera_roll_sin, camera_roll_cos}};
    return camera({camera_x - world.x, camera_y - world.y, world.z - camera_z});
}

// How many pixels from the screen's centre an offset appears, at a distance from the eye other than 0.
inline s64 in_perspective(s64 offset, s64 distance) {
    return static_cast<s64>(static_cast<double>(offset) * PLANE_ZOOM) * focal_length / distance;
}
