// Which pixels a triangle covers, row by row.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/raster/shapes.h"
#include "platform/stepper.h"

namespace platform::raster {

// Corners are snapped to a fine grid and the rest is exact, so two triangles always agree on a shared edge.
constexpr s64 SUBPIXELS = 256;

struct GridPoint {
    s64 x, y;
};

inline GridPoint snapped(const Vertex& vertex) {
    return {std::llrint(vertex.x * SUBPIXELS), std::llrint(vertex.y * SUBPIXELS)};
}

// Twice the area; positive when the corners run clockwise on the screen.
inline s64 signed_area(GridPoint a, GridPoint b, GridPoint c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// Pixels from `left` up to, but not at, `right`.
struct Span {
    int y, left, right;
};

class Outline {
public:
    Outline(std::array<GridPoint, 3> points, Rect bounds) : width_(bounds.right), height_(bounds.bottom) {
        if (points[0].y > points[1].y) std::swap(points[0], points[1]);
        if (points[1].y > points[2].y) std::swap(points[1], points[2]);
        if (points[0].y > points[1].y) std::swap(points[0], points[1]);
        top_ = points[0], middle_ = points[1], bottom_ = points[2];
    }

    // If so, there is nothing to walk.
    bool empty() const {
        const auto [left, right] = std::minmax({top_.x, middle_.x, bottom_.x});
        return row_below(top_) == row_below(bottom_) || right <= 0 || left >= width_ * SUBPIXELS ||
               signed_area(top_, middle_, bottom_) == 0;
    }

    template <class Visit>
    void for_each_span(Visit visit) const {
        const int first = row_below(top_), bend = row_below(middle_), end = row_below(bottom_);
        Stepper long_edge = edge(top_, bottom_, first);
        Stepper short_edge = first < bend ? edge(top_, middle_, first) : long_edge;
        for (int y = first; y < end; ++y) {
            if (y == bend) short_edge = edge(middle_, bottom_, y);
            const int a = clipped(long_edge.next()), b = clipped(short_edge.next());
            if (a != b) visit(Span{y, std::min(a, b), std::max(a, b)});
        }
    }

private:
    // For each row from `y` down, the first column that is not left of the edge.
    static Stepper edge(GridPoint from, GridPoint to, int y) {
        const s64 dx = to.x - from.x, dy = to.y - from.y, divisor = dy * SUBPIXELS;
        return {from.x * dy + (y * SUBPIXELS - from.y) * dx + divisor - 1, dx * SUBPIXELS, divisor};
    }

    int row_below(GridPoint point) const {
        return static_cast<int>(std::clamp<s64>(ceil_div(point.y, SUBPIXELS), 0, height_));
    }
    int clipped(s64 column) const { return static_cast<int>(std::clamp<s64>(column, 0, width_)); }

    int width_, height_;
    GridPoint top_, middle_, bottom_;
};

}  // namespace platform::raster
