// Points on Bezier curves.
#pragma once

#include <span>

#include "core/data/maths.h"

constexpr int BEZIER_UNITS = 100000;

// x to the power n, by repeated multiplication; 1 for n below 1.
double power_n(int n, double x);

// The point at step / steps of the curve, in BEZIER_UNITS. With no steps it is the first control point.
Vec2 bezier_point(std::span<const Vec2> control_points, int step, int steps);
