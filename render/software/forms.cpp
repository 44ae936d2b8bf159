// Which family of software forms draws which kind.
#include "render/software/forms.h"

namespace {

// Routes a draw entry to the family of software forms for its kind, in two stages.
// draw_in_software first picks out polygons, lines and particles, whose a and b are not tested as
// scales. The remaining kinds reach draw_sized only when both a and b exceed 1, and a kind that
// neither switch names leaves the picture alone.
void draw_sized(const DrawEntry& entry, const SpriteSlot& sprite) {
    switch (entry.kind) {
        case DRAW_KEYED:
        case DRAW_OPAQUE: return blit_sprite(entry, sprite);
        case DRAW_FILL:
        case DRAW_FILL_RGB:
        case DRAW_FILL_HALF:
        case DRAW_FILL_TRANSLUCENT:
        case DRAW_PIXEL: return fill_rectangle(entry, sprite);
        case DRAW_TRANSLUCENT:
        case DRAW_TINTED:
        case DRAW_ADDITIVE:
        case DRAW_ADDITIVE_HALF:
        case DRAW_ADDITIVE_FULL:
        case DRAW_LIGHT_MASK:
        case DRAW_PALETTE_BLEND:
        case DRAW_HEAT_HAZE: return blend_scaled_sprite(entry, sprite);
        case DRAW_ROTATED:
        case DRAW_ROTATED_TRANSLUCENT:
        case DRAW_ROTATED_TINTED:
        case DRAW_ROTATED_HALF:
        case DRAW_ROTATED_ADDITIVE: return blend_rotated_sprite(entry, sprite);
        // The filter and the blur take no sprite, yet their entries too must have a and b above 1
        // to get here.
        case DRAW_SCREEN_FILTER: return filter_screen(entry);
        case DRAW_TRAIL_BLUR: return blur_trails();
        default: return;
    }
}

}  // namespace

void draw_in_software(const DrawEntry& entry, const SpriteSlot& sprite) {
    // Lines must be caught here: they keep their starting point in a and b, so the test below
    // could drop them for where they start.
    switch (entry.kind) {
        case DRAW_TRIANGLE_FLAT:
        case DRAW_TRIANGLE_ADDITIVE:
        case DRAW_QUAD_FLAT:
        case DRAW_QUAD_TRANSLUCENT:
        case DRAW_QUAD_ADDITIVE: return fill_polygon(entry);
        case DRAW_QUAD_TEXTURED:
        case DRAW_QUAD_TEXTURED_KEYED:
        case DRAW_QUAD_TEXTURED_SCREEN:
        case DRAW_QUAD_TEXTURED_GREY:
        case DRAW_QUAD_TEXTURED_GREY_ALT: return texture_quad(entry, sprite);
        case DRAW_LINE:
        case DRAW_LINE_ADDITIVE: return plot_line(entry);
        case DRAW_PIXEL_PARTICLES: return plot_particles(entry);
        // This also keeps a scale of zero from the division in Placement::unscaled.
        default:
            // For all the others a and b are scales.
            if (entry.a > 1 && entry.b > 1) draw_sized(entry, sprite);
    }
}
