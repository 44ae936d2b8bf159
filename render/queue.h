// Asking for things to be drawn. Behaviours only queue requests; the frame sorts and draws them.
#pragma once

#include <array>
#include <limits>

#include "core/data/draw_kind.h"
#include "core/data/maths.h"
#include "render/draw_state.h"
#include "render/sprite_ids.h"

enum DrawFlag : u16 {
    DRAW_FLAG_USED = 0x1,
    DRAW_FLAG_EVERY_TICK = 0x2,  // queued anew on the second tick of a pair; the others are drawn twice
    DRAW_FLAG_ALL_SLOTS = 0x4,
    DRAW_FLAG_SOFTWARE = 0x10,
    DRAW_FLAG_DIRECTOR_MARK = 0x40,  // on a few of the stage director's own requests; nothing reads it
    DRAW_FLAG_REUSABLE = 0x200,      // gives way when the queue is full
};

constexpr s32 DEPTH_BEHIND_ALL = std::numeric_limits<s32>::max();

// In percent. One number scales both ways.
struct Scale {
    int x, y;
    constexpr Scale(int both) : x(both), y(both) {}
    constexpr Scale(int across, int down) : x(across), y(down) {}
};

struct Rgb {
    int red = 0, green = 0, blue = 0;
};

// Place and size default to the last projection. Each kind reads only the fields that concern it, so those
// that share a word of the queue's entry (named on the right) are never given together.
struct SpriteRequest {
    int flags = 0;
    int sprite = SPRITE_PLAIN;
    DrawKind kind = DRAW_KEYED;
    Vec2 at = {draw_x, draw_y};
    s32 depth = draw_depth;
    Scale scale = {draw_scale_x, draw_scale_y};  // a, b
    int transparency = 0;                        // p1: percent
    int tint = 0;                                // p2: percent of the way to tint_colour
    int tint_colour = 0;                         // c1: a palette colour, or a light mask's grey level
    int angle = 0;                               // c0: degrees clockwise
    int colour = 0;                              // c0: the palette colour of a fill or a pixel
    Rgb rgb;                                     // c0, c1, c2: of the fills that take no palette colour
};
void draw_sprite(const SpriteRequest& request);

// A line on the screen, shading from one palette colour to the other.
struct LineRequest {
    int flags = 0;
    DrawKind kind = DRAW_LINE;
    s32 depth = draw_depth;
    Vec2 from;            // a, b
    Vec2 to;              // p1, p2
    int from_colour = 0;  // c0
    int to_colour = 0;    // c1
};
void draw_line(const LineRequest& request);

// A triangle or a quad on the screen; the corners are plain screen coordinates.
struct QuadRequest {
    int flags = 0;
    int sprite = SPRITE_PLAIN;
    DrawKind kind = DRAW_QUAD_FLAT;
    s32 depth = draw_depth;
    std::array<Vec2, 4> corners;
    Rgb rgb;                         // c0, c1, c2
    std::array<s32, 4> distances{};  // for the 3D device's depth test
};
void draw_quad(const QuadRequest& request);
void draw_quad_perspective(const QuadRequest& request, const std::array<s32, 4>& view_depths);
