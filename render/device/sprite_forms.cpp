// Sprites on the device, upright and rotated.
#include "render/device/colours.h"
#include "render/device/extents.h"
#include "render/device/forms.h"
#include "render/device/scene.h"
#include "render/device/textures.h"
#include "render/display.h"
#include "render/sprites.h"

namespace {

using platform::Blend;

// Of the whole texture, margin included, so that the sprite within it comes out at its own scale.
Vec2 sprite_half_extents(const DrawEntry& entry, int slot) {
    const SpriteSlot& sprite = sprite_table[slot];
    // At 100 percent a sprite 48 wide in a texture of 64 gives a half width of 64 * 100 / 200 =
    // 32; the sprite in the middle still covers 48. Using sprite.width here would shrink it.
    if (texture_is_centred(slot)) return half_extents(entry, sprite.texture_size, sprite.texture_size);
    return half_extents(entry, sprite.width, sprite.height);
}

// Of the opaque sprites only the backdrops show their black.
bool is_keyed(const DrawEntry& entry, int slot) {
    if (entry.kind != DRAW_OPAQUE) return true;
    const SpriteSlot& sprite = sprite_table[slot];
    // A backdrop is told by its size, exactly that of the screen. A sprite that is not centred in
    // its texture counts as one too, so its black also shows.
    return texture_is_centred(slot) && (sprite.width != SCREEN_WIDTH || sprite.height != SCREEN_HEIGHT);
}

Blend blend_of(DrawKind kind) {
    const bool adds = kind == DRAW_ADDITIVE || kind == DRAW_ADDITIVE_HALF || kind == DRAW_ADDITIVE_FULL ||
                      kind == DRAW_ROTATED_ADDITIVE;
    return adds ? Blend::ADD : Blend::MIX;
}

// p1 is a transparency in percent for the first group only. The others ignore it and take a fixed
// alpha.
u8 alpha_of(const DrawEntry& entry) {
    switch (entry.kind) {
        case DRAW_TRANSLUCENT:
        case DRAW_HEAT_HAZE:
        case DRAW_LIGHT_MASK:
        case DRAW_ADDITIVE:
        case DRAW_ROTATED_TRANSLUCENT:
        case DRAW_ROTATED_ADDITIVE: return alpha_of_transparency(entry.p1);
        case DRAW_ADDITIVE_HALF:
        case DRAW_ROTATED_HALF: return HALF_ALPHA;
        default: return 255;
    }
}

platform::Paint paint_of(const DrawEntry& entry, int slot) {
    return {.texture = sprite_texture(slot),
            .keying = is_keyed(entry, slot) ? platform::Keying::SKIP_ZERO : platform::Keying::OPAQUE,
            .blend = blend_of(entry.kind),
            .alpha = alpha_of(entry)};
}

platform::Colour tint_of(const DrawEntry& entry) {
    if (entry.kind != DRAW_TINTED && entry.kind != DRAW_ROTATED_TINTED) return {};
    const platform::Colour full = device_palette_colour(entry.c1);
    // Mixes from white toward the palette colour, with p2 as the strength in percent. A level of
    // 55 at p2 = 50 gives (2750 + 12750) / 100 = 155, and p2 = 0 gives 255, which is no tint.
    const auto toward = [&](int level) { return (level * entry.p2 + 255 * (100 - entry.p2)) / 100; };
    return device_colour(toward(full.red), toward(full.green), toward(full.blue));
}

// The part of a texture that has anything to show, from 0 to 1.
struct Window {
    double left = 0, top = 0, right = 1, bottom = 1;
};

Window window_of(const platform::Texture* texture) {
    if (!texture) return {};
    const platform::Rect picture = texture->picture();
    const double side = texture->side();
    // Texels over the side: a picture from 8 to 56 in a texture of 64 gives 0.125 to 0.875. The
    // side is a double so that this does not divide as integers.
    return {picture.left / side, picture.top / side, picture.right / side, picture.bottom / side};
}

}  // namespace

void draw_device_sprite(const DrawEntry& entry, int slot) {
    d3d_device->draw_rectangle(rect_around(entry, sprite_half_extents(entry, slot)), tint_of(entry),
                               paint_of(entry, slot));
}

void draw_device_rotated_sprite(const DrawEntry& entry, int slot) {
    const Vec2 half = sprite_half_extents(entry, slot);
    // An entry that is scaled away has zero extents, and so does one too small to reach half a
    // pixel; neither has an area to turn.
    if (half.x == 0 || half.y == 0) return;

    // Taking the angle from 360 reverses its sense. With c0 = 90 the sine is -1, so a point 10 to
    // the right of the centre lands 10 below it: the sprite turns clockwise on the screen.
    const double sine = sin_degrees(360 - entry.c0), cosine = cos_degrees(360 - entry.c0);
    const platform::Colour tint = tint_of(entry);
    const auto corner = [&](double u, double v) {
        // Maps 0 to 1 onto -half to +half around the centre. The same u and v give both the
        // position and the texture point, so cutting the window down crops the sprite without
        // moving or scaling it.
        const double dx = (2 * u - 1) * half.x, dy = (2 * v - 1) * half.y;
        return platform::Vertex{.x = static_cast<float>(entry.x + dx * cosine + dy * sine) * DEVICE_SCALE,
                                .y = static_cast<float>(entry.y - dx * sine + dy * cosine) * DEVICE_SCALE,
                                .colour = tint,
                                .u = static_cast<float>(u),
                                .v = static_cast<float>(v)};
    };
    // The margin is keyed out anyway, so the quad covers the picture alone.
    const platform::Paint paint = paint_of(entry, slot);
    const auto [left, top, right, bottom] = window_of(paint.texture);
    // Strip order: the top right and bottom left triangles' shared edge runs from the left top to
    // the right bottom.
    const std::array strip = {corner(right, top), corner(left, top), corner(right, bottom),
                              corner(left, bottom)};
    d3d_device->draw_strip(strip, paint);
}
