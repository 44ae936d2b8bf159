// Scaled sprites that are mixed with the picture.
#include "core/data/random.h"
#include "render/software/blends.h"
#include "render/software/forms.h"
#include "render/software/row_sampler.h"
#include "render/software/source.h"

namespace {

// Calls put(painter, run, pixels) for each row of `area` that shows something of the sprite.
template <class PutRow>
void for_each_row(const Placement& place, platform::Rect area, const SpriteSlot& sprite, PutRow put) {
    const u16* sheet = source_copy(sprite);
    area = place.clipped(area);
    if (!sheet || area.empty()) return;
    // Columns that fall outside the sheet are dropped, so the run may start to the right of
    // area.left and be shorter than the area.
    const RowSampler sampler(place, sprite.centre_x, area.left, area.right);
    paint([&, put](auto painter) {
        PixelRow pixels{};
        // No row that gets past the range check is negative, so the first one is sure to be
        // sampled.
        s64 sampled_row = -1;
        bool shows = false;
        for (int y = area.top; y < area.bottom; ++y) {
            const s64 row = sprite.centre_y + place.source_y(y);
            if (row < 0 || row >= SHEET_HEIGHT) continue;
            // Enlarged sprites repeat rows: at 200 percent, offsets 2 and 3 from the centre both
            // give sheet row 1. The pixels and the verdict in shows are kept for the repeats.
            if (row != sampled_row) shows = sampler.sample(sheet + row * SHEET_COPY_STRIDE, pixels);
            sampled_row = row;
            if (shows) put(painter, Run{sampler.left(), y, sampler.count()}, pixels);
        }
    });
}

template <class Blend>
void mix_sprite(const Placement& place, platform::Rect area, const SpriteSlot& sprite, Blend blend) {
    for_each_row(place, area, sprite, [blend](auto painter, Run run, const PixelRow& pixels) {
        painter.mix_keyed(run, pixels, blend);
    });
}

template <class Blend>
void mix_sprite(const Placement& place, const SpriteSlot& sprite, Blend blend) {
    // The area normally follows from the placement; add_unscaled passes one that does not.
    mix_sprite(place, place.area_of(sprite), sprite, blend);
}

// The scale only sizes the area that is drawn.
void add_unscaled(Placement place, const SpriteSlot& sprite) {
    // Taken before the scale is reset, or the area would always be full size. A sprite 64 wide at
    // 50 percent shows its middle 32 columns, unshrunk.
    const platform::Rect area = place.area_of(sprite);
    place.scale = {100, 100};
    mix_sprite(place, area, sprite, additive(0));
}

// Half of the mask, over half of the picture from a row or two away. One random draw for each pixel.
void shimmer(const Placement& place, const SpriteSlot& sprite) {
    for_each_row(place, place.area_of(sprite), sprite, [](auto painter, Run run, const PixelRow& mask) {
        platform::Surface& picture = painter.picture;
        for (int i = 0; i < run.count; ++i) {
            // Transparent pixels are passed over before the draw, so they use up no random number.
            if (mask[i] == 0) continue;
            const Channels colour = painter.layout.split(mask[i]);
            // The draw moves 0 to 2 rows down, and a blue of 16 or more takes one row off that.
            // The clamp keeps the row inside the picture at its top and bottom edges.
            const int row = std::clamp(run.y + random_below(3) - (colour.blue >> 4), 0, picture.height() - 1);
            const Channels behind = painter.layout.split(picture.row(row)[run.x + i]);
            picture.row(run.y)[run.x + i] = painter.layout.join(halved(behind) + halved(colour));
        }
    });
}

// Made for displays with a byte to the pixel: it takes the bytes of both surfaces for palette indexes.
void blend_bytes(const Placement& place, const SpriteSlot& sprite, int transparency) {
    const platform::Surface* sheet = source_surface(sprite);
    if (!sheet) return;
    const int level = as_percent(transparency) * BLEND_LEVELS / 100;
    // Comes from the area before snapping. Snapping can only shrink the sprite, so area.left is
    // never less than this and x - origin never goes negative.
    const int origin = std::max(place.area_of(sprite).left, 0);
    const Placement snapped = place.snapped();
    const platform::Rect area = platform::intersection(snapped.area_of(sprite), render_surface->bounds());
    if (area.empty()) return;
    RowOf<s64> columns;
    for (int x = area.left; x < area.right; ++x) columns[x] = sprite.centre_x + snapped.source_x(x);
    for (int y = area.top; y < area.bottom; ++y) {
        const s64 row = sprite.centre_y + snapped.source_y(y);
        if (row < 0 || row >= sheet->height()) continue;
        const auto* from = reinterpret_cast<const u8*>(sheet->row(static_cast<int>(row)));
        // The origin counts whole 16-bit pixels, but from there on each column advances by one
        // byte: ten columns cover five pixels.
        auto* to = reinterpret_cast<u8*>(render_surface->row(y) + origin);
        for (int x = area.left; x < area.right; ++x) {
            // A row holds two bytes for each pixel of the sheet, hence twice its width as the
            // limit. Both range checks must come before the byte is read, and index 0 is
            // transparent.
            if (columns[x] < 0 || columns[x] >= 2 * sheet->width() || from[columns[x]] == 0) continue;
            to[x - origin] = blend_table(level, from[columns[x]], to[x - origin]);
        }
    }
}

}  // namespace

void blend_scaled_sprite(const DrawEntry& entry, const SpriteSlot& sprite) {
    // The other kinds are placed at a magnification of 1, whatever the software scale.
    const bool heeds_scale = entry.kind == DRAW_TRANSLUCENT || entry.kind == DRAW_TINTED;
    const Placement place(entry, heeds_scale ? software_scale() : 1);
    // Stands before the check of the setting, so this kind stays additive even with translucency
    // off, while the others become plain copies.
    if (entry.kind == DRAW_ADDITIVE_FULL) return add_unscaled(place, sprite);
    if (save_data.translucency_off)
        return blit_to(place.area_of(sprite), sprite, platform::Keying::SKIP_ZERO);

    switch (entry.kind) {
        // Snapping sees the magnified scale: 103 becomes 100 at a magnification of 1, but at 2 it
        // is already 206 and stays.
        case DRAW_TRANSLUCENT: return mix_sprite(place.snapped(), sprite, translucent(entry.p1));
        case DRAW_TINTED: return mix_sprite(place.snapped(), sprite, tinted(entry.c1, entry.p2));
        case DRAW_ADDITIVE: return mix_sprite(place.snapped(), sprite, additive(entry.p1));
        case DRAW_ADDITIVE_HALF: return mix_sprite(place.snapped(), sprite, additive(50));
        case DRAW_LIGHT_MASK: return mix_sprite(place, sprite, light_mask(entry.c1, entry.p1));
        case DRAW_HEAT_HAZE: return shimmer(place.snapped(), sprite);
        // Handed over unsnapped, because blend_bytes needs the left edge from before it snaps the
        // placement itself.
        default: return blend_bytes(place, sprite, entry.p1);
    }
}
