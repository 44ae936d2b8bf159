// Faces in space, and the generators that make many of them from a few numbers.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/types.h"

namespace baker {

using Point = std::array<double, 3>;  // x, y, z
using Outline = std::vector<Point>;

struct Face {
    Outline corners;  // three or four
    u16 colour = 0;   // RGB565
};

using Mesh = std::vector<Face>;

void append(Mesh& mesh, const Mesh& more);

// Adds a face without its repeated corners, or nothing if fewer than three are left.
void add_face(Mesh& mesh, Outline corners, u16 colour);

Mesh moved(Mesh mesh, Point offset);
Mesh scaled(Mesh mesh, Point factors);  // a mirror image still faces outward
Mesh turned(Mesh mesh, int axis, double degrees);

// Six faces, in the order -x +x -y +y -z +z.
Mesh box(Point low, Point high, u16 colour);

// The band of quads between two outlines of equally many points.
Mesh band(const Outline& from, const Outline& to, bool closed, u16 colour);

// Fills a convex outline.
Mesh cap(const Outline& outline, u16 colour);

}  // namespace baker
