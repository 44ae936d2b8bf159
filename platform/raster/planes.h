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

struct Plane {
    double at_origin, per_column, per_row;

    Ramp along(const Span& span) const {
        return {static_cast<float>(at_origin + per_column * span.left + per_row * span.y),
                static_cast<float>(per_column)};
    }
};

// A plane of 16-bit values, true to within 1. Its fixed-point sums wrap, which harms only pixels outside the
// triangle.
class LevelPlane {
public:
    explicit LevelPlane(const Plane& plane)
        : at_origin_(fixed(plane.at_origin)),
          per_column_(fixed(plane.per_column)),
          per_row_(fixed(plane.per_row)) {
        for (u32 i = 0; i < BLOCK; ++i) offsets_[i] = static_cast<u16>((i * per_column_ + 0x8000) >> 16);
    }

    Lanes block_at(u32 x, u32 y) const {
        return offsets_ + static_cast<u16>((at_origin_ + per_row_ * y + per_column_ * x) >> 16);
    }

private:
    static u32 fixed(double value) {
        return static_cast<u32>(static_cast<s64>(std::clamp(value * 0x10000, -1e18, 1e18)));
    }

    u32 at_origin_, per_column_, per_row_;
    Lanes offsets_{};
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
