// Quads with a sprite mapped on them: along the edges, then straight across each row.
#ifdef __x86_64__
#include <immintrin.h>
#endif

#include "render/software/blends.h"
#include "render/software/forms.h"
#include "render/software/placement.h"
#include "render/software/source.h"
#include "render/software/span_table.h"

namespace {

// Corner 1 is the sprite's top left, 0 its top right, 2 its bottom left and 3 its bottom right.
constexpr std::array<Edge, 4> EDGES = {{{0, 3}, {1, 0}, {1, 2}, {2, 3}}};
// These number the entries of EDGES, and through them edge_steps and the tracks below, so all must
// keep the same order.
enum EdgeName { RIGHT_EDGE, TOP_EDGE, LEFT_EDGE, BOTTOM_EDGE };

constexpr int FRACTION_BITS = 10;
constexpr int BAND_HEIGHT = 8;

// Where each edge of the quad runs on the sheet.
class TextureOutline {
public:
    // Each track starts at the corner where its edge in EDGES starts and moves along one axis
    // only. Were an edge turned round there, its track would have to start at the other end.
    TextureOutline(const SpriteSlot& sprite, const std::array<int, 4>& edge_steps) {
        const platform::Rect source = source_area(sprite);
        // Rounded up, so that multiplying gives exactly what dividing would.
        const auto rate = [&](u64 length, EdgeName edge) {
            // The 1 stands in for the step count of an edge without length, which is 0. With 10
            // texels over 30 steps, step 3 gives texel 1; a rate rounded down would fall just
            // short and give 0.
            return (length << RATE_BITS) / static_cast<u64>(std::max(edge_steps[edge], 1)) + 1;
        };
        const int left = source.left, top = source.top;
        tracks_[TOP_EDGE] = {{left, top}, rate(sprite.width, TOP_EDGE), 0};
        tracks_[BOTTOM_EDGE] = {{left, top + sprite.height - 1}, rate(sprite.width, BOTTOM_EDGE), 0};
        tracks_[LEFT_EDGE] = {{left, top}, 0, rate(sprite.height, LEFT_EDGE)};
        tracks_[RIGHT_EDGE] = {{left + sprite.width - 1, top}, 0, rate(sprite.height, RIGHT_EDGE)};
    }

    Vec2 point_at(const SpanEnd& end) const {
        const Track& track = tracks_[end.edge];
        return {track.start.x + static_cast<int>(track.rate_x * end.step >> RATE_BITS),
                track.start.y + static_cast<int>(track.rate_y * end.step >> RATE_BITS)};
    }

private:
    // Widths and heights have 16 bits, so a shifted length fits in 60 of the 64.
    static constexpr int RATE_BITS = 44;

    struct Track {
        Vec2 start;
        u64 rate_x, rate_y;  // texels to a step
    };
    std::array<Track, 4> tracks_;
};

bool is_in_copy(Vec2 point) {
    return point.x >= 0 && point.x < SHEET_COPY_STRIDE && point.y >= 0 && point.y < SHEET_HEIGHT;
}

// Where a row starts on the sheet and how far each column takes it, both with FRACTION_BITS.
struct TexelPath {
    Vec2 start, step;
};

// Adds the step from column to column instead of multiplying. The shift rounds down, for negative
// positions as well.
template <class TexelAt>
void read_texels(TexelPath path, int count, PixelRow& texels, TexelAt texel_at) {
    Vec2 at = path.start;
    for (int i = 0; i < count; ++i, at.x += path.step.x, at.y += path.step.y) {
        texels[i] = texel_at(at.x >> FRACTION_BITS, at.y >> FRACTION_BITS);
    }
}

#ifdef __x86_64__
// Eight at a time, so the last few may lie beyond the path's end; those are kept inside the copy.
[[gnu::target("avx2")]] inline void gather_texels(TexelPath path, int count, PixelRow& texels,
                                                  const u16* copy) {
    using Eight = u32 __attribute__((vector_size(32)));
    constexpr Eight PLACES = {0, 1, 2, 3, 4, 5, 6, 7};
    // Each gather reads 32 bits, which is two texels, so the last place it may start from is one
    // before the last texel.
    constexpr int LAST_PAIR = SHEET_COPY_STRIDE * SHEET_HEIGHT - 2;
    // Unsigned, so that a path running left or up wraps round and still adds up to the right
    // position.
    const u32 du = path.step.x, dv = path.step.y;
    Eight u = static_cast<u32>(path.start.x) + PLACES * du, v = static_cast<u32>(path.start.y) + PLACES * dv;
    // Whole groups are written: a count of 13 fills 16 texels, and the row needs room for them.
    for (int i = 0; i < count; i += 8, u += 8 * du, v += 8 * dv) {
        const Eight elements = (v >> FRACTION_BITS) * SHEET_COPY_STRIDE + (u >> FRACTION_BITS);
        // A position that has wrapped below zero is a huge unsigned number here, so this one
        // minimum covers both ends of the copy.
        const __m256i inside = _mm256_min_epu32(__m256i(elements), _mm256_set1_epi32(LAST_PAIR));
        const __m256i pairs = _mm256_i32gather_epi32(reinterpret_cast<const int*>(copy), inside, sizeof(u16));
        // The wanted texel is the low half of its pair. The neighbour must be masked off, or the
        // packing below would saturate.
        const auto firsts = __m256i(Eight(pairs) & 0xFFFF);
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(&texels[i]),
            _mm_packus_epi32(_mm256_castsi256_si128(firsts), _mm256_extracti128_si256(firsts, 1)));
    }
}
#endif

// The texels of the columns of `run`.
void sample_span(const Span& span, Run run, const TextureOutline& outline, int sheet, PixelRow& texels) {
    const Vec2 from = outline.point_at(span.left), to = outline.point_at(span.right);
    const int width = span.right.x - span.left.x, skipped = run.x - span.left.x;
    // The width must not be 0; map_spans drops such spans. From texel 0 to 31 over columns 100 to
    // 162, the step is 31 * 1024 / 62 = 512, half a texel, so column 103 reads texel 1.
    const Vec2 step = {((to.x - from.x) << FRACTION_BITS) / width,
                       ((to.y - from.y) << FRACTION_BITS) / width};
    // Columns cut off at the left of the screen still count: a span from -20 starts 20 steps along
    // its path.
    const TexelPath path = {
        {(from.x << FRACTION_BITS) + step.x * skipped, (from.y << FRACTION_BITS) + step.y * skipped}, step};
    // The path is straight and its step is rounded towards zero, so with both ends inside the copy
    // every column of the run is too. Otherwise each texel goes through sheet_pixel.
    if (!is_in_copy(from) || !is_in_copy(to)) {
        return read_texels(path, run.count, texels,
                           [sheet](int x, int y) { return sheet_pixel(sheet, x, y); });
    }
    const u16* copy = sheet_memory[sheet].data();
#ifdef __x86_64__
    if (use_wide_vectors) return gather_texels(path, run.count, texels, copy);
#endif
    read_texels(path, run.count, texels, [copy](u32 x, u32 y) { return copy[y * SHEET_COPY_STRIDE + x]; });
}

template <platform::Keying KEYING, int TIMES, class Blend>
void map_spans(const SpanTable& spans, const SpriteSlot& sprite, Blend blend) {
    const TextureOutline outline(sprite, spans.edge_steps);
    paint([&, blend](auto painter) {
        // Some rows are sampled before any is mixed: reading texels just written one by one would stall.
        static std::array<PixelRow, BAND_HEIGHT> texels;
        std::array<Run, BAND_HEIGHT> runs;
        // The inner loop moves y on. Rows that are skipped take no place in the band, so a band
        // may reach over more than BAND_HEIGHT rows.
        for (int y = spans.top; y < spans.bottom;) {
            int rows = 0;
            for (; y < spans.bottom && rows < BAND_HEIGHT; ++y) {
                const Span& span = spans.rows[y];
                // This also drops spans a single column wide, whose width would be a division by
                // zero in sample_span.
                if (span.left.x >= span.right.x) continue;
                const int first = std::max(span.left.x, 0);
                // The right end belongs to the span, hence the + 1: from -5 to 10 leaves 11
                // columns, starting at 0.
                const int count = std::min(span.right.x + 1, SCREEN_WIDTH) - first;
                if (count <= 0) continue;
                PixelRow& row = texels[rows];
                sample_span(span, {first, y, count}, outline, sprite.sheet, row);
                // Doubles the row in place, from the back so that no texel is overwritten before
                // it is read: a, b becomes a, a, b, b.
                for (int i = count - 1; TIMES == 2 && i >= 0; --i) row[2 * i] = row[2 * i + 1] = row[i];
                runs[rows++] = {first * TIMES, y * TIMES, count * TIMES};
            }
            // Each sampled row is mixed TIMES times, one line below the other. At 2, i = 5 is the
            // second line of row 2.
            for (int i = 0; i < rows * TIMES; ++i) {
                Run run = runs[i / TIMES];
                run.y += i % TIMES;
                if constexpr (KEYING == platform::Keying::OPAQUE) {
                    painter.mix(run, texels[i / TIMES], blend);
                } else {
                    painter.mix_keyed(run, texels[i / TIMES], blend);
                }
            }
        }
    });
}

template <platform::Keying KEYING, class Blend>
void map_sprite(const DrawEntry& entry, const SpriteSlot& sprite, Blend blend) {
    // sample_span reads the sheet's copy without checking for it, so a sprite without one must
    // stop here.
    if (!source_copy(sprite)) return;
    const SpanTable spans(entry, EDGES);
    software_scale() == 2 ? map_spans<KEYING, 2>(spans, sprite, blend)
                          : map_spans<KEYING, 1>(spans, sprite, blend);
}

}  // namespace

void texture_quad(const DrawEntry& entry, const SpriteSlot& sprite) {
    using enum platform::Keying;
    switch (entry.kind) {
        // The one kind whose zero texels are drawn as well; the others leave them out.
        case DRAW_QUAD_TEXTURED: return map_sprite<OPAQUE>(entry, sprite, intensity_of(colour_of(entry)));
        case DRAW_QUAD_TEXTURED_GREY:
        case DRAW_QUAD_TEXTURED_GREY_ALT: return map_sprite<SKIP_ZERO>(entry, sprite, shaded(entry.c1));
        default: return map_sprite<SKIP_ZERO>(entry, sprite, copy_source());
    }
}
