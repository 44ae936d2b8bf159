// Walking a polygon's edges.
#include "render/software/span_table.h"

#include <limits>

#include "render/software/line_walk.h"

namespace {

// Turns a polygon into one span for each screen row it covers. The table starts its rows out
// empty, walks the edges and widens a row's ends to the points touched there. Each end keeps its
// edge and step, so that a texture position can be worked out from it later.
std::array<Vec2, 4> corners_of(const DrawEntry& entry) {
    // The first corner's fields are wider than the others'.
    const auto wide = [](s32 field) { return std::clamp(field, -(1 << 20), 1 << 20) - WORD_BIAS; };
    return {{{wide(entry.x), wide(entry.y)},
             {unbiased(entry.a), unbiased(entry.b)},
             {unbiased(entry.p1), unbiased(entry.p2)},
             {unbiased(entry.x3), unbiased(entry.y3)}}};
}

}  // namespace

SpanTable::SpanTable(const DrawEntry& polygon, std::span<const Edge> edges) {
    const std::array<Vec2, 4> corners = corners_of(polygon);
    // Only as many corners as there are edges count, so a triangle's unused fourth corner cannot
    // stretch the rows.
    const auto [highest, lowest] = std::ranges::minmax(std::span(corners).first(edges.size()), {}, &Vec2::y);
    top = std::clamp(highest.y, 0, SCREEN_HEIGHT);
    // The end is exclusive. A polygon wholly above or below the screen gets top equal to bottom,
    // and so no rows.
    bottom = std::clamp(lowest.y + 1, 0, SCREEN_HEIGHT);
    for (int y = top; y < bottom; ++y) {
        // The ends start the wrong way round, so the first point touched replaces both.
        rows[y].left.x = std::numeric_limits<int>::max();
        rows[y].right.x = std::numeric_limits<int>::min();
    }

    for (int edge = 0; edge < std::ssize(edges); ++edge) {
        const Vec2 from = corners[edges[edge].from], to = corners[edges[edge].to];
        if (from == to) continue;
        const LineWalk walk(from, to);
        edge_steps[edge] = walk.steps();
        walk.for_each_row(SCREEN_HEIGHT, [&](int y, int first_x, int first_step, int last_x, int last_step) {
            SpanEnd left = {first_x, edge, first_step}, right = {last_x, edge, last_step};
            // An edge walked leftwards reports its right end first.
            if (from.x > to.x) std::swap(left, right);
            // Where two edges meet, the later one takes the left end and the earlier one keeps the right.
            if (left.x <= rows[y].left.x) rows[y].left = left;
            if (right.x > rows[y].right.x) rows[y].right = right;
        });
    }
}
