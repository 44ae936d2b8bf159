// Packs sprite, line and quad requests into the words of a queue entry.
#include "render/queue.h"

#include "render/draw_list.h"

namespace {

// Translates the three kinds of request into the common layout of a queue entry, where the same
// word means different things for different kinds. Most values are cut to 16 bits on the way. Line
// ends and quad corners are stored with a bias, which whoever reads the entry has to take off
// again, while a sprite's place is stored as it is.
constexpr u16 word(int value) { return static_cast<u16>(value); }

}  // namespace

void draw_sprite(const SpriteRequest& request) {
    queue_sprite_entry({.flags = word(request.flags),
                        .sprite_id = word(request.sprite),
                        .kind = request.kind,
                        .x = request.at.x,
                        .y = request.at.y,
                        .depth = request.depth,
                        .a = word(request.scale.x),
                        .b = word(request.scale.y),
                        .p1 = word(request.transparency),
                        .p2 = word(request.tint),
                        .c1 = word(request.tint_colour | request.rgb.green),
                        .c0 = word(request.angle | request.colour | request.rgb.red),
                        .c2 = word(request.rgb.blue)});
}

void draw_line(const LineRequest& request) {
    queue_sprite_entry({.flags = word(request.flags),
                        .sprite_id = SPRITE_PLAIN,
                        .kind = request.kind,
                        .depth = request.depth,
                        .a = biased(request.from.x),
                        .b = biased(request.from.y),
                        .p1 = biased(request.to.x),
                        .p2 = biased(request.to.y),
                        .c1 = word(request.to_colour),
                        .c0 = word(request.from_colour)});
}

// Without separate view depths, the same four distances serve as both dist and vdepth.
void draw_quad(const QuadRequest& request) { draw_quad_perspective(request, request.distances); }

void draw_quad_perspective(const QuadRequest& request, const std::array<s32, 4>& view_depths) {
    const auto& corners = request.corners;
    queue_quad_entry({.flags = word(request.flags),
                      .sprite_id = word(request.sprite),
                      .kind = request.kind,
                      .x = corners[0].x + WORD_BIAS,
                      .y = corners[0].y + WORD_BIAS,
                      .depth = request.depth,
                      .a = biased(corners[1].x),
                      .b = biased(corners[1].y),
                      .p1 = biased(corners[2].x),
                      .p2 = biased(corners[2].y),
                      .c1 = word(request.rgb.green),
                      .c0 = word(request.rgb.red),
                      .c2 = word(request.rgb.blue),
                      .x3 = biased(corners[3].x),
                      .y3 = biased(corners[3].y),
                      .dist = request.distances,
                      .vdepth = view_depths});
}
