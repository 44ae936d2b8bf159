// Plain sprites, fills and single pixels.
#include "render/pixel_particles.h"
#include "render/software/blends.h"
#include "render/software/forms.h"
#include "render/software/painter.h"
#include "render/software/placement.h"
#include "render/software/source.h"

namespace {

// Draws the simple queue entries straight onto render_surface: sprites, filled rectangles and
// single pixels. Placement turns an entry into an area, which is then filled with one colour,
// copied from a sheet, or mixed with what is already there through a blend. Positions in game
// pixels are enlarged by software_scale before they are drawn.
void fill(platform::Rect area, Channels colour) { render_surface->fill(area, picture_layout().join(colour)); }

void plot_game_pixel(Vec2 at, Channels colour) {
    const int x = within_reach(at.x), y = within_reach(at.y);
    // A game pixel is drawn as a rectangle one unit wide and high, so that it grows with the scale
    // like everything else.
    fill(magnified({x, y, x + 1, y + 1}, software_scale()), colour);
}

}  // namespace

void blit_to(platform::Rect area, const SpriteSlot& sprite, platform::Keying keying) {
    // A sprite without a source surface draws nothing.
    if (const platform::Surface* sheet = source_surface(sprite)) {
        render_surface->blit(area, *sheet, source_area(sprite), keying);
    }
}

void blit_sprite(const DrawEntry& entry, const SpriteSlot& sprite) {
    // Source pixels of 0 are left out, except for DRAW_OPAQUE, which copies them too.
    blit_to(magnified(Placement(entry).area_of(sprite), software_scale()), sprite,
            entry.kind == DRAW_OPAQUE ? platform::Keying::OPAQUE : platform::Keying::SKIP_ZERO);
}

void fill_rectangle(const DrawEntry& entry, const SpriteSlot& sprite) {
    const Placement place(entry);
    switch (entry.kind) {
        case DRAW_FILL:
            return fill(magnified(place.area_of(sprite), software_scale()), from_palette(entry.c0));
        // Here the scale goes into the Placement itself, where DRAW_FILL magnifies the finished
        // area.
        case DRAW_FILL_RGB: return fill(Placement(entry, software_scale()).area_of(sprite), colour_of(entry));
        case DRAW_PIXEL: return plot_game_pixel(place.centre, from_palette(entry.c0));
        case DRAW_FILL_HALF:
            // This case and the default apply no software_scale, so their entries must already be
            // placed in picture pixels.
            return mix_area(place.clipped(place.snapped().area_of(sprite)), add_over_half(colour_of(entry)));
        default:
            return mix_area(platform::intersection(place.area_of(sprite), render_surface->bounds()),
                            darken(entry.p1));
    }
}

void plot_particles(const DrawEntry& entry) {
    // Particle colours are RGB565. On an RGB555 picture this is 1, and a green of 63 becomes 31;
    // red and blue have 5 bits in both.
    const int spare_green_bits = LAYOUT_565.green_bits - picture_layout().green_bits;
    for_each_particle_pixel(entry, [spare_green_bits](Vec2 at, u16 rgb565) {
        Channels colour = LAYOUT_565.split(rgb565);
        colour.green >>= spare_green_bits;
        plot_game_pixel(at, colour);
    });
}
