// Rotated sprites: each pixel of a box around the centre is turned back into the sprite.
#include "render/software/blends.h"
#include "render/software/forms.h"
#include "render/software/placement.h"
#include "render/software/source.h"
#include "render/transform.h"

namespace {

// The copies are wider than the sheets, and what lies beside a sheet is always transparent.
constexpr s32 TRANSPARENT_ELEMENT = SHEET_WIDTH;

struct TurnedSprite {
    platform::Rect box;  // inside the picture
    Placement place;     // its scale is the one to sample with
    int angle;
    int fraction_bits = SINE_BITS;  // one more draws the sprite twice as large
};

platform::Rect box_around(const Placement& place, const SpriteSlot& sprite) {
    const Vec2 size = place.size_of(sprite);
    const int radius = vector_length(size.x, size.y, 0) / 2 + 2;
    return place.clipped(place.around({radius, radius}));
}

// Any offset beyond this misses the largest sprite at every angle; times a sine it still fits.
s32 bounded(s64 offset) { return static_cast<s32>(std::clamp<s64>(offset, -(1 << 17), 1 << 17)); }

template <class Blend>
void mix_turned(const TurnedSprite& turned, const SpriteSlot& sprite, Blend blend) {
    const u16* sheet = source_copy(sprite);
    const platform::Rect box = turned.box;
    const platform::Rect source =
        platform::intersection(source_area(sprite), {0, 0, SHEET_WIDTH, SHEET_HEIGHT});
    if (!sheet || box.empty() || source.empty()) return;

    const Turn turn = Turn::by_degrees(360 - turned.angle);
    const int count = box.width(), bits = turned.fraction_bits;
    RowOf<s32> across_cosine, across_sine;
    for (int i = 0; i < count; ++i) {
        const s32 across = bounded(turned.place.source_x(box.left + i));
        across_cosine[i] = across * turn.cosine;
        across_sine[i] = across * turn.sine;
    }
    const Vec2 centre = {sprite.centre_x, sprite.centre_y};
    paint([&, blend](auto painter) {
        RowOf<s32> elements;
        PixelRow pixels{};
        for (int y = box.top; y < box.bottom; ++y) {
            const s32 down = bounded(turned.place.source_y(y));
            for (int i = 0; i < count; ++i) {
                const s32 u = centre.x + ((across_cosine[i] - down * turn.sine) >> bits);
                const s32 v = centre.y + ((across_sine[i] + down * turn.cosine) >> bits);
                const bool inside =
                    (u >= source.left) & (u < source.right) & (v >= source.top) & (v < source.bottom);
                elements[i] = inside ? v * SHEET_COPY_STRIDE + u : TRANSPARENT_ELEMENT;
            }
            for (int i = 0; i < count; ++i) pixels[i] = sheet[elements[i]];
            painter.mix_keyed({box.left, y, count}, pixels, blend);
        }
    });
}

}  // namespace

void blend_rotated_sprite(const DrawEntry& entry, const SpriteSlot& sprite) {
    const bool heeds_scale = entry.kind == DRAW_ROTATED_HALF || entry.kind == DRAW_ROTATED_ADDITIVE;
    const Placement place(entry, heeds_scale ? software_scale() : 1);
    TurnedSprite turned = {.box = box_around(place, sprite), .place = place.snapped(), .angle = entry.c0};
    switch (entry.kind) {
        case DRAW_ROTATED_TRANSLUCENT: return mix_turned(turned, sprite, translucent(entry.p1));
        case DRAW_ROTATED_TINTED: return mix_turned(turned, sprite, tinted(entry.c1, entry.p2));
        case DRAW_ROTATED_HALF: return mix_turned(turned, sprite, additive(50));
        case DRAW_ROTATED_ADDITIVE:
            // The scale only sizes the box.
            turned.place.scale = {100, 100};
            turned.fraction_bits += place.times - 1;
            return mix_turned(turned, sprite, additive(0));
        default:
            if (entry.c0 == 0) return blit_to(place.area_of(sprite), sprite, platform::Keying::SKIP_ZERO);
            return mix_turned(turned, sprite, copy_source());
    }
}
