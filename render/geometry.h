// Lit triangles, quads and lines in 3D, turned into draw requests.
#pragma once

#include <array>

#include "render/camera.h"

enum PolygonFlag : u32 {
    POLY_NO_FAR_REJECT = 0x1,
    POLY_TWO_SIDED = 0x2,
    POLY_FLIP_LIT = 0x4,  // light the back as if it were the front
    POLY_NO_DEPTH_CUE = 0x8,
    POLY_BLEND = 0x10,
    POLY_UNLIT_TEXTURE = 0x20,
    POLY_FULL_BRIGHT = 0x40,
    POLY_GREY_TEXTURE = 0x80,
    POLY_FIXED_FACING = 0x200,  // the front is the side toward fixed_normal
    POLY_FLIP_NEG_Z = 0x400,
    POLY_REVERSED = 0x800,
    POLY_FAR_UNTEXTURED = 0x1000,
    POLY_ADDITIVE = 0x2000,
    POLY_GREY_ALT = 0x8000,
    POLY_FAINT = 0x10000,

    POLY_GLOW = 0x1,  // submit_actor_triangle_pts only, which reads just this, TWO_SIDED and FLIP_LIT
};

struct Triangle {
    std::array<Vec3, 3> points;
    Rotation rotation;
    u16 colour = 0;     // RGB565
    bool swap = false;  // exchanges the last two points; not for world triangles
    u32 flags = 0;
};

struct Quad {
    std::array<Vec3, 4> points;
    Rotation rotation;
    u16 colour = 0;  // RGB565
    int sprite = 0;  // 0: flat
    u32 flags = 0;
};

// Around the origin, through the camera.
void submit_world_triangle(const Triangle& triangle);
void submit_world_quad(const Quad& quad);

// Around the current actor, without the camera.
void submit_actor_triangle(const Triangle& triangle);
void submit_actor_quad(const Quad& quad);
// A lighter one for effects: one light, no depth cue, no ambient term.
void submit_actor_triangle_pts(const Triangle& triangle);

// Around the origin, without the camera.
struct Line3d {
    int flags = 0;  // draw flags
    Vec3 from, to;
    Rotation rotation;
    int from_colour = 0, to_colour = 0;  // palette colours
};
void queue_line_3d(const Line3d& line);
