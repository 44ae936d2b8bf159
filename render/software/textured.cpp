// Quads with a sprite mapped on them: along the edges, then straight across each row.
#include "render/software/blends.h"
#include "render/software/forms.h"
#include "render/software/placement.h"
#include "render/software/span_table.h"

namespace {

// Corner 1 is the sprite's top left, 0 its top right, 2 its bottom left and 3 its bottom right.
constexpr std::array<Edge, 4> EDGES = {{{0, 3}, {1, 0}, {1, 2}, {2, 3}}};
enum EdgeName { RIGHT_EDGE, TOP_EDGE, LEFT_EDGE, BOTTOM_EDGE };

constexpr int FRACTION_BITS = 10;

// On the sheet.
Vec2 texture_point(const SpanEnd& end, const SpanTable& spans, const SpriteSlot& sprite) {
    const platform::Rect source = source_area(sprite);
    const bool runs_across = end.edge == TOP_EDGE || end.edge == BOTTOM_EDGE;
    const auto along = static_cast<int>(s64{runs_across ? sprite.width : sprite.height} * end.step /
                                        spans.edge_steps[end.edge]);
    if (runs_across)
        return {source.left + along, source.top + (end.edge == TOP_EDGE ? 0 : sprite.height - 1)};
    return {source.left + (end.edge == LEFT_EDGE ? 0 : sprite.width - 1), source.top + along};
}

bool is_in_copy(Vec2 point) {
    return point.x >= 0 && point.x < SHEET_COPY_STRIDE && point.y >= 0 && point.y < SHEET_HEIGHT;
}

// The texels of the columns of `run`.
void sample_span(const SpanTable& spans, Run run, const SpriteSlot& sprite, const u16* sheet,
                 PixelRow& texels) {
    const SpanEnd left = spans.rows[run.y].left, right = spans.rows[run.y].right;
    const Vec2 from = texture_point(left, spans, sprite), to = texture_point(right, spans, sprite);
    const int du = ((to.x - from.x) << FRACTION_BITS) / (right.x - left.x);
    const int dv = ((to.y - from.y) << FRACTION_BITS) / (right.x - left.x);
    const auto sample = [&](auto texel_at) {
        int u = (from.x << FRACTION_BITS) + du * (run.x - left.x);
        int v = (from.y << FRACTION_BITS) + dv * (run.x - left.x);
        for (int i = 0; i < run.count; ++i, u += du, v += dv) {
            texels[i] = texel_at(u >> FRACTION_BITS, v >> FRACTION_BITS);
        }
    };
    if (is_in_copy(from) && is_in_copy(to)) {
        sample([sheet](int x, int y) { return sheet[y * SHEET_COPY_STRIDE + x]; });
    } else {
        sample([&sprite](int x, int y) { return sheet_pixel(sprite.sheet, x, y); });
    }
}

template <platform::Keying KEYING, class Blend>
void map_sprite(const DrawEntry& entry, const SpriteSlot& sprite, Blend blend) {
    const u16* sheet = source_copy(sprite);
    if (!sheet) return;
    const SpanTable spans(entry, EDGES);
    const int times = software_scale();
    paint([&, blend](auto painter) {
        static PixelRow texels;  // too many quads to clear one for each
        for (int y = spans.top; y < spans.bottom; ++y) {
            const auto [left, right] = spans.rows[y];
            if (left.x >= right.x) continue;
            const int first = std::max(left.x, 0), count = std::min(right.x + 1, SCREEN_WIDTH) - first;
            if (count <= 0) continue;
            sample_span(spans, {first, y, count}, sprite, sheet, texels);
            if (times == 2) {
                for (int i = count - 1; i >= 0; --i) texels[2 * i] = texels[2 * i + 1] = texels[i];
            }
            for (int row = y * times; row < (y + 1) * times; ++row) {
                const Run run = {first * times, row, count * times};
                if constexpr (KEYING == platform::Keying::OPAQUE) {
                    painter.mix(run, texels, blend);
                } else {
                    painter.mix_keyed(run, texels, blend);
                }
            }
        }
    });
}

}  // namespace

void texture_quad(const DrawEntry& entry, const SpriteSlot& sprite) {
    using enum platform::Keying;
    switch (entry.kind) {
        case DRAW_QUAD_TEXTURED: return map_sprite<OPAQUE>(entry, sprite, intensity_of(colour_of(entry)));
        case DRAW_QUAD_TEXTURED_GREY:
        case DRAW_QUAD_TEXTURED_GREY_ALT: return map_sprite<SKIP_ZERO>(entry, sprite, shaded(entry.c1));
        default: return map_sprite<SKIP_ZERO>(entry, sprite, copy_source());
    }
}
