// Triangles, quads and the polygon batch on the device.
#include "core/data/maths.h"
#include "render/device/colours.h"
#include "render/device/device.h"
#include "render/device/forms.h"
#include "render/device/scene.h"
#include "render/device/textures.h"
#include "render/display.h"
#include "render/queue.h"
#include "render/sprites.h"

namespace {

using platform::Blend;
using platform::Colour;
using platform::Paint;
using platform::Vertex;

// In order around the quad.
using Corners = std::array<Vertex, 4>;

// Divides a corner's distance into the depth the device compares: 25000 becomes 0.25.
constexpr double FARTHEST_DISTANCE = 100000;
constexpr u8 FAINT_ALPHA = 0x10;

// Takes stored coordinates, which still carry WORD_BIAS, so a biased_x of WORD_BIAS + 100 lands at
// device x 200.
Vertex corner_at(double biased_x, double biased_y, s32 distance) {
    return {.x = static_cast<float>(biased_x - WORD_BIAS) * DEVICE_SCALE,
            .y = static_cast<float>(biased_y - WORD_BIAS) * DEVICE_SCALE,
            .z = static_cast<float>(distance / FARTHEST_DISTANCE)};
}

// In a polygon entry a, b, p1 and p2 hold corner positions, not scales or a transparency. That is
// why the polygon forms never ask scaled_away(), which would read a position as a scale.
Corners corners_of(const DrawEntry& entry) {
    return {corner_at(entry.x, entry.y, entry.dist[0]), corner_at(entry.a, entry.b, entry.dist[1]),
            corner_at(entry.p1, entry.p2, entry.dist[2]), corner_at(entry.x3, entry.y3, entry.dist[3])};
}

Corners corners_of(const PolygonRecord& record) {
    const auto corner = [&](int i) { return corner_at(record.x[i], record.y[i], record.z[i]); };
    return {corner(0), corner(1), corner(2), corner(3)};
}

void add_perspective(Corners& corners, const std::array<s32, 4>& view_depths) {
    // The device gets the reciprocal of the depth, 0.005 for a depth of 200. The floor of 1 keeps
    // a zero or negative depth from dividing by zero or turning the sign.
    for (int i = 0; i < 4; ++i) corners[i].rhw = static_cast<float>(1.0 / std::max(view_depths[i], 1));
}

void colour_evenly(Corners& corners, Colour colour) {
    for (Vertex& corner : corners) corner.colour = colour;
}

// Slightly different shades at the corners set a face off from neighbours of the same colour.
void colour_faceted(Corners& corners, Colour colour) {
    // Divides before multiplying, so 255 gives 31 * 7 = 217 and levels below 8 drop to 0.
    const auto dimmed = [](u8 level) { return static_cast<u8>(level / 8 * 7); };
    corners[0].colour = colour;
    corners[1].colour = corners[3].colour = {colour.red, colour.green, dimmed(colour.blue)};
    corners[2].colour = {dimmed(colour.red), dimmed(colour.green), dimmed(colour.blue)};
}

// For an untextured quad. DRAW_QUAD_ALPHA has its alpha in place of the red, and a grey in place of the
// green.
void colour_quad(Corners& corners, DrawKind kind, Colour words) {
    if (kind == DRAW_QUAD_FLAT) return colour_faceted(corners, words);
    colour_evenly(corners, kind == DRAW_QUAD_ALPHA ? device_grey(words.green) : words);
}

// Only the default, which serves DRAW_QUAD_FLAT, asks for the depth test; the blended kinds are
// laid over what is there whatever their distance. For DRAW_QUAD_ALPHA c0 is the alpha, matching
// colour_quad(), which takes its grey from the green word.
Paint quad_paint(const DrawEntry& entry) {
    switch (entry.kind) {
        case DRAW_QUAD_TRANSLUCENT: return {.blend = Blend::ADD_TO_DIMMED, .alpha = HALF_ALPHA};
        case DRAW_QUAD_ADDITIVE: return {.blend = Blend::ADD, .alpha = HALF_ALPHA};
        case DRAW_QUAD_ALPHA: return {.blend = Blend::MIX, .alpha = level_of(entry.c0)};
        case DRAW_QUAD_FAINT: return {.blend = Blend::MIX, .alpha = FAINT_ALPHA};
        default: return {.depth_test = true};
    }
}

Colour texture_tint(const DrawEntry& entry) {
    // May pass 255, which device_colour() clamps: levels from 222 up all come out at full.
    const auto brightened = [](int level) { return static_cast<int>(level * 1.15); };
    switch (entry.kind) {
        case DRAW_QUAD_TEXTURED:
            return device_colour(brightened(entry.c0), brightened(entry.c1), brightened(entry.c2));
        case DRAW_QUAD_TEXTURED_GREY:
        // Only c1 counts here. It is doubled, so 100 gives a grey of 200 and 128 or more saturates
        // at 255.
        case DRAW_QUAD_TEXTURED_GREY_ALT: return device_grey(2 * entry.c1);
        default: return {};
    }
}

// Corner 1 is the sprite's top left and corner 0 its top right. `end` is the texture's far side, or less.
void map_sprite(Corners& corners, int slot, float end) {
    const SpriteSlot& sprite = sprite_table[slot];
    const auto margin = [&](float size) {
        // A centred sprite has an empty border on both sides that must stay off the quad. One 48
        // wide in a texture of 64 gets (1 - 48 / 64) / 2 = 0.125, so u runs from 0.125 to 0.875. A
        // stretched sprite reaches the edges and needs no margin.
        return texture_is_centred(slot) ? (1 - size / sprite.texture_size) / 2 : 0;
    };
    const float du = margin(sprite.width), dv = margin(sprite.height);
    corners[1].u = corners[2].u = du;
    // A smaller `end` moves only the far sides: with 0.8 and a margin of 0.125, u stops at 0.675.
    corners[0].u = corners[3].u = end - du;
    corners[0].v = corners[1].v = dv;
    corners[2].v = corners[3].v = end - dv;
}

void draw_corners(const Corners& corners, const Paint& paint) {
    // A strip builds its second triangle on the last two points of the first, so the corners, kept
    // in order around the quad, have their last two swapped. Passed as 0, 1, 2, 3 they would cover
    // the wrong area.
    d3d_device->draw_strip(std::array{corners[0], corners[1], corners[3], corners[2]}, paint);
}

// A record joins when its link_key equals the batch's depth and its subkind equals the batch's c0.
// Flags of 0 rule a record out, and the list of subkinds admits untextured quads only, since
// draw_record() sets no texture.
bool belongs_to_batch(const PolygonRecord& record, const DrawEntry& batch) {
    if (record.flags == 0 || record.flags & DRAW_FLAG_SOFTWARE) return false;
    if (record.link_key != batch.depth || record.subkind != batch.c0) return false;
    return record.subkind == DRAW_QUAD_FLAT || record.subkind == DRAW_QUAD_TRANSLUCENT ||
           record.subkind == DRAW_QUAD_ADDITIVE || record.subkind == DRAW_QUAD_ALPHA;
}

// Only the haze's cells blend, and no record takes the depth test.
void draw_record(const PolygonRecord& record) {
    Corners corners = corners_of(record);
    colour_quad(corners, record.subkind, device_colour(record.red, record.green, record.blue));
    const bool blends = record.subkind == DRAW_QUAD_ALPHA;
    // For a haze cell the red word is the alpha, and colour_quad() has already taken the grey from
    // the green.
    draw_corners(corners, {.blend = blends ? Blend::MIX : Blend::REPLACE, .alpha = level_of(record.red)});
}

}  // namespace

void draw_device_triangle(const DrawEntry& entry, int) {
    Corners corners = corners_of(entry);
    colour_faceted(corners, device_colour(entry.c0, entry.c1, entry.c2));
    const Paint paint = entry.kind == DRAW_TRIANGLE_ADDITIVE ? Paint{.blend = Blend::ADD, .alpha = HALF_ALPHA}
                                                             : Paint{.depth_test = true};
    // corners_of() fills four corners, but a triangle has only the first three.
    d3d_device->draw_strip(std::span(corners).first(3), paint);
}

void draw_device_quad(const DrawEntry& entry, int) {
    Corners corners = corners_of(entry);
    colour_quad(corners, entry.kind, device_colour(entry.c0, entry.c1, entry.c2));
    draw_corners(corners, quad_paint(entry));
}

void draw_device_textured_quad(const DrawEntry& entry, int slot) {
    // A coloured face uses its sprite as a grain: only the upper left of it, and black is not a hole.
    const bool grain = entry.kind == DRAW_QUAD_TEXTURED;
    Corners corners = corners_of(entry);
    // Perspective makes the texture follow the depth across the face. The screen kind leaves rhw
    // at its default, so its depths do not bend the picture.
    if (entry.kind != DRAW_QUAD_TEXTURED_SCREEN) add_perspective(corners, entry.vdepth);
    colour_evenly(corners, texture_tint(entry));
    map_sprite(corners, slot, grain ? 0.8F : 1);
    draw_corners(corners, {.texture = sprite_texture(slot),
                           .keying = grain ? platform::Keying::OPAQUE : platform::Keying::SKIP_ZERO,
                           .depth_test = true});
}

void draw_polygon_batch(const DrawEntry& entry) {
    if (!d3d_device || !draws_in_3d()) return;
    open_scene();
    // open_scene() reports nothing, so scene_open is what tells whether the render surface could
    // be made ready.
    if (!scene_open) return;
    // Each batch walks the whole list and draws its own records in list order. With no depth test,
    // a later record covers an earlier one.
    for (const PolygonRecord& record : polygon_list) {
        if (belongs_to_batch(record, entry)) draw_record(record);
    }
    close_scene();
}
