// Fills, lines and pixel particles on the device.
#include "render/device/colours.h"
#include "render/device/extents.h"
#include "render/device/forms.h"
#include "render/device/scene.h"
#include "render/pixel_layout.h"
#include "render/pixel_particles.h"
#include "render/sprites.h"

namespace {

// Draws the untextured entries: fills, single pixels, lines and particles. Each form works out a
// place in device pixels and a colour, from the palette or from the entry's own words, and passes
// them to the device at once. The caller must have a device and an open scene.
u8 fill_alpha(const DrawEntry& entry) {
    if (entry.kind == DRAW_FILL_TRANSLUCENT) return alpha_of_transparency(entry.p1);
    return entry.kind == DRAW_FILL_HALF ? HALF_ALPHA : 255;
}

platform::Vertex line_end(u16 x, u16 y, u16 colour) {
    // The ends are stored as biased words, so the bias has to come off before the scaling, or it
    // would be doubled too.
    return {.x = static_cast<float>(unbiased(x) * DEVICE_SCALE),
            .y = static_cast<float>(unbiased(y) * DEVICE_SCALE),
            .colour = device_palette_colour(colour)};
}

}  // namespace

void draw_device_fill(const DrawEntry& entry, int slot) {
    if (scaled_away(entry)) return;
    const SpriteSlot& sprite = sprite_table[slot];
    // A pixel ignores the sprite's size and covers one game pixel, which is 2 by 2 on the render
    // surface.
    const platform::Rect area = entry.kind == DRAW_PIXEL
                                    ? rect_of_pixel(entry.x, entry.y)
                                    : rect_around(entry, half_extents(entry, sprite.width, sprite.height));
    // c0 is the red level for DRAW_FILL_RGB but a palette index for the other kinds.
    const platform::Colour colour = entry.kind == DRAW_FILL_RGB ? device_colour(entry.c0, entry.c1, entry.c2)
                                                                : device_palette_colour(entry.c0);
    d3d_device->draw_rectangle(area, colour, {.blend = platform::Blend::MIX, .alpha = fill_alpha(entry)});
}

void draw_device_line(const DrawEntry& entry, int) {
    if (scaled_away(entry)) return;
    const auto blend = entry.kind == DRAW_LINE_ADDITIVE ? platform::Blend::ADD : platform::Blend::REPLACE;
    d3d_device->draw_line(line_end(entry.a, entry.b, entry.c0), line_end(entry.p1, entry.p2, entry.c1),
                          {.blend = blend});
}

void draw_device_particles(const DrawEntry& entry, int) {
    for_each_particle_pixel(entry, [](Vec2 at, u16 pixel) {
        // The shifts widen 5, 6 and 5 bits to 8 without filling the low bits, so full white comes
        // out as 248, 252, 248.
        const Channels c = LAYOUT_565.split(pixel);
        d3d_device->draw_rectangle(rect_of_pixel(at.x, at.y),
                                   device_colour(c.red << 3, c.green << 2, c.blue << 3), {});
    });
}
