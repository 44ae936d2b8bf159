// Values that change evenly across a triangle.
#pragma once

#include "platform/raster/lanes.h"
#include "platform/raster/outline.h"

namespace platform::raster {

// A value along one span. It is asked by distance from the span's left end, which keeps floats precise.
struct Ramp {
    float start, slope;

    Floats at(Floats distance) const { return start + slope * distance; }
};

// Those distances for the two halves of a block.
struct Distances {
    Floats first, second;

    Distances(int x, const Span& span)
        : first(Floats{0, 1, 2, 3} + static_cast<float>(x - span.left)), second(first + 4) {}
};

inline Lanes levels(Ramp ramp, const Distances& at, float highest) {
    const Floats low = {}, high = low + highest;
    return narrowed(whole_within(ramp.at(at.first), low, high), whole_within(ramp.at(at.second), low, high));
}

struct Plane {
    double at_origin, per_column, per_row;

    Ramp along(const Span& span) const {
        return {static_cast<float>(at_origin + per_column * span.left + per_row * span.y),
                static_cast<float>(per_column)};
    }
};

// Fits planes to values at the corners of a triangle that has an area.
class PlaneFitter {
public:
    PlaneFitter(const Corners& corners, const std::array<GridPoint, 3>& points)
        : corners_(corners),
          x_(pixels(points[0].x)),
          y_(pixels(points[0].y)),
          dx1_(pixels(points[1].x) - x_),
          dy1_(pixels(points[1].y) - y_),
          dx2_(pixels(points[2].x) - x_),
          dy2_(pixels(points[2].y) - y_),
          per_area_(SUBPIXELS * SUBPIXELS /
                    static_cast<double>(signed_area(points[0], points[1], points[2]))) {}

    const Corners& corners() const { return corners_; }

    template <class ValueOf>
    Plane fit(ValueOf value_of) const {
        const double base = value_of(corners_[0]);
        const double rise1 = value_of(corners_[1]) - base, rise2 = value_of(corners_[2]) - base;
        const double per_column = (rise1 * dy2_ - rise2 * dy1_) * per_area_;
        const double per_row = (rise2 * dx1_ - rise1 * dx2_) * per_area_;
        return {base - per_column * x_ - per_row * y_, per_column, per_row};
    }

private:
    static double pixels(s64 subpixels) { return static_cast<double>(subpixels) / SUBPIXELS; }

    const Corners& corners_;
    double x_, y_, dx1_, dy1_, dx2_, dy2_, per_area_;
};

}  // namespace platform::raster
