// Faces in space, and the generators that make many of them from a few numbers.
#pragma once

#include <array>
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

inline constexpr int MOST_FACES = 1800;  // all that one frame can draw

// The colours that the game replaces with a texture.
inline constexpr std::array<u16, 3> RECOLOUR_SLOTS = {0x0001, 0x0020, 0x0800};

// A colour as near as can be to this one that is no recolour slot.
u16 plain_colour(u16 colour);

// A colour times a factor from 0 to 1. A recolour slot stays as it is.
u16 dimmed(u16 colour, double factor);

void append(Mesh& mesh, const Mesh& more);

// Adds a face without its repeated corners, or nothing if fewer than three are left.
void add_face(Mesh& mesh, Outline corners, u16 colour);

Mesh moved(Mesh mesh, Point offset);
Mesh scaled(Mesh mesh, Point factors);  // a mirror image still faces outward
Mesh turned(Mesh mesh, int axis, double degrees);

// Paints light onto the faces: one that is edge on to `light` loses `amount` of its brightness.
Mesh shaded(Mesh mesh, Point light, double amount);

// Six faces, in the order -x +x -y +y -z +z.
Mesh box(Point low, Point high, u16 colour);

// The band of quads between two outlines of equally many points.
Mesh band(const Outline& from, const Outline& to, bool closed, u16 colour);

// Fills a convex outline.
Mesh cap(const Outline& outline, u16 colour);

}  // namespace baker
