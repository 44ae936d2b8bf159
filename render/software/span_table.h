// A polygon as the leftmost and rightmost point that its edges touch in each row of the screen.
#pragma once

#include <array>
#include <span>

#include "core/data/maths.h"
#include "render/display.h"
#include "render/draw_list.h"

// By the numbers of its two corners, in the direction in which it is walked.
struct Edge {
    int from, to;
};

struct SpanEnd {
    int x;
    int edge;  // its place in the list of edges
    int step;  // along that edge
};

// Empty when left lies beyond right.
struct Span {
    SpanEnd left, right;
};

struct SpanTable {
    SpanTable(const DrawEntry& polygon, std::span<const Edge> edges);

    int top, bottom;  // the rows outside these are not set
    std::array<Span, SCREEN_HEIGHT> rows;
    std::array<int, 4> edge_steps{};
};
