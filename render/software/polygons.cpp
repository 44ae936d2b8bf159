// Triangles and quads of one colour. They keep to 320x240 whatever the software scale.
#include "core/data/graphics_level.h"
#include "render/software/blends.h"
#include "render/software/forms.h"
#include "render/software/span_table.h"

namespace {

constexpr std::array<Edge, 3> TRIANGLE_EDGES = {{{0, 2}, {0, 1}, {1, 2}}};
constexpr std::array<Edge, 4> QUAD_EDGES = {{{0, 3}, {0, 1}, {1, 2}, {2, 3}}};

struct FillRule {
    std::span<const Edge> edges;
    int least_width;  // between a row's two ends
    int overhang;     // from its right end to the first column that is not filled
    bool in_pairs = false;
};

constexpr FillRule TRIANGLE = {.edges = TRIANGLE_EDGES, .least_width = 1, .overhang = 1};
// Stops short, so that neighbours do not mix an upright edge twice. A flat edge still shows as a seam.
constexpr FillRule BLENDED_QUAD = {.edges = QUAD_EDGES, .least_width = 0, .overhang = 0};

// Reaches over, so that no gap shows between neighbours.
FillRule solid_quad() {
    return {.edges = QUAD_EDGES, .least_width = 0, .overhang = 2, .in_pairs = !effects_on(EFFECTS_RENDERER)};
}

template <class Blend>
void fill_spans(const DrawEntry& entry, const FillRule& rule, Blend blend) {
    const SpanTable spans(entry, rule.edges);
    paint([&, blend](auto painter) {
        for (int y = spans.top; y < spans.bottom; ++y) {
            const auto& [left, right] = spans.rows[y];
            if (s64{right.x} - left.x < rule.least_width) continue;
            const int first = std::max(left.x, 0);
            const int count = std::min(right.x + rule.overhang, SCREEN_WIDTH) - first;
            if (count <= 0) continue;
            painter.mix(rule.in_pairs ? Run{first & ~1, y, (count + 1) & ~1} : Run{first, y, count}, blend);
        }
    });
}

}  // namespace

void fill_polygon(const DrawEntry& entry) {
    const Channels colour = colour_of(entry);
    switch (entry.kind) {
        case DRAW_TRIANGLE_FLAT: return fill_spans(entry, TRIANGLE, flat(colour));
        case DRAW_TRIANGLE_ADDITIVE: return fill_spans(entry, TRIANGLE, add_colour(colour));
        case DRAW_QUAD_FLAT: return fill_spans(entry, solid_quad(), flat(colour));
        case DRAW_QUAD_TRANSLUCENT: return fill_spans(entry, BLENDED_QUAD, add_over_half(colour));
        default:
            const bool at_half_strength = render_surface->format() == platform::PixelFormat::RGB565;
            return fill_spans(entry, BLENDED_QUAD, add_colour(at_half_strength ? halved(colour) : colour));
    }
}
