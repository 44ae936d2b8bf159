// The size and place of a sprite-like entry.
#pragma once

#include "core/data/maths.h"
#include "platform/surface.h"
#include "render/device/forms.h"

// A scale of 1 percent or less hides an entry, whatever its size.
constexpr bool scaled_away(const DrawEntry& entry) { return entry.a <= 1 || entry.b <= 1; }

constexpr Vec2 half_extents(const DrawEntry& entry, s64 width, s64 height) {
    if (scaled_away(entry)) return {};
    return {static_cast<s32>(width * entry.a / 200), static_cast<s32>(height * entry.b / 200)};
}

// From game coordinates. What is absurdly far off the screen is pulled in, to where nothing overflows.
constexpr platform::Rect device_rect(s64 left, s64 top, s64 right, s64 bottom) {
    constexpr s64 REACH = 1 << 24;
    const auto pixel = [=](s64 at) {
        return static_cast<int>(std::clamp(at, -REACH, +REACH) * DEVICE_SCALE);
    };
    return {pixel(left), pixel(top), pixel(right), pixel(bottom)};
}

constexpr platform::Rect rect_around(const DrawEntry& entry, Vec2 half) {
    const s64 x = entry.x, y = entry.y;
    return device_rect(x - half.x, y - half.y, x + half.x, y + half.y);
}

constexpr platform::Rect rect_of_pixel(s64 x, s64 y) { return device_rect(x, y, x + 1, y + 1); }
