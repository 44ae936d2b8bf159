// Directions in space, for normals and lights.
#pragma once

#include <cmath>

struct Direction {
    double x = 0, y = 0, z = 0;
};

constexpr Direction operator-(Direction v) { return {-v.x, -v.y, -v.z}; }
constexpr double dot(Direction a, Direction b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr Direction cross(Direction a, Direction b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// What has no length stays so.
inline Direction unit_vector(Direction v) {
    const double length = std::sqrt(dot(v, v));
    return length > 0 ? Direction{v.x / length, v.y / length, v.z / length} : Direction{};
}
