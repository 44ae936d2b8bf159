// Points, angles and the biases that let a word or a byte hold a signed value.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/types.h"

struct Vec2 {
    s32 x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

// x runs to the right, y down the screen, z into it.
struct Vec3 {
    s32 x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 midpoint(Vec3 a, Vec3 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

constexpr int WORD_BIAS = 0x8000;
constexpr u16 biased(int value) { return static_cast<u16>(value + WORD_BIAS); }
constexpr int unbiased(u16 word) { return word - WORD_BIAS; }

constexpr int BYTE_BIAS = 0x80;
constexpr u8 biased_byte(int value) { return static_cast<u8>(value + BYTE_BIAS); }
constexpr int unbiased_byte(u8 byte) { return byte - BYTE_BIAS; }

// Toward zero. What does not fit saturates, and NaN gives 0.
constexpr s32 truncated(double value) {
    if (value != value) return 0;
    return static_cast<s32>(std::clamp(value, -2147483648.0, 2147483647.0));
}

inline double sin_degrees(double degrees) { return std::sin(degrees * std::numbers::pi / 180); }
inline double cos_degrees(double degrees) { return std::cos(degrees * std::numbers::pi / 180); }
inline double atan2_degrees(double y, double x) { return std::atan2(y, x) / (2 * std::numbers::pi) * 360; }

constexpr bool is_within(int value, int first, int last) { return value >= first && value <= last; }

// Moves by at most `step`, and never past the target.
constexpr int approach(int value, int target, int step = 1) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

// The length, truncated; exact for any vector whose length fits.
inline s32 vector_length(s32 a, s32 b, s32 c) {
    const double x = a, y = b, z = c;
    return truncated(std::sqrt(x * x + y * y + z * z));
}
