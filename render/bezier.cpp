// Points on Bezier curves.
#include "render/bezier.h"

double power_n(int n, double x) {
    double result = 1;
    for (int i = 0; i < n; ++i) result *= x;
    return result;
}

Vec2 bezier_point(std::span<const Vec2> control_points, int step, int steps) {
    const int degree = static_cast<int>(control_points.size()) - 1;
    const double t = steps == 0 ? 0 : static_cast<double>(step) / steps;
    double x = 0, y = 0, binomial = 1;
    for (int i = 0; i <= degree; ++i) {
        // Each binomial comes from the one before. Multiplying first keeps it whole: a cubic gives
        // 1, 3, 3, 1.
        if (i > 0) binomial = binomial * (degree - i + 1) / i;
        // power_n gives 1 for power 0 even of 0, so the curve starts exactly on the first control
        // point and ends on the last.
        const double rising = power_n(i, t), falling = power_n(degree - i, 1 - t);
        x += control_points[i].x * rising * falling * binomial;
        y += control_points[i].y * rising * falling * binomial;
    }
    return {truncated(x * BEZIER_UNITS), truncated(y * BEZIER_UNITS)};
}
