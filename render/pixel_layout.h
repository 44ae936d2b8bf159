// Taking 16-bit pixels apart and putting them together, in RGB565 and RGB555.
#pragma once

#include "platform/surface.h"

// Each in its own range: 0..31, or 0..63 for the green of RGB565.
struct Channels {
    u16 red, green, blue;
};

struct PixelLayout {
    int green_bits;

    constexpr Channels maxima() const { return {31, static_cast<u16>((1 << green_bits) - 1), 31}; }

    // The shifts are spelt out, because only a shift by a literal is vectorised in 16-bit lanes.
    constexpr Channels split(u16 pixel) const {
        const u16 red = green_bits == 6 ? static_cast<u16>(pixel >> 11) : static_cast<u16>(pixel >> 10 & 31);
        return {red, static_cast<u16>(pixel >> 5 & maxima().green), static_cast<u16>(pixel & 31)};
    }

    constexpr u16 join(Channels channels) const {
        return static_cast<u16>(channels.red << (5 + green_bits) | channels.green << 5 | channels.blue);
    }

    constexpr u16 from_rgb(u8 red, u8 green, u8 blue) const {
        return join({static_cast<u16>(red >> 3), static_cast<u16>(green >> (8 - green_bits)),
                     static_cast<u16>(blue >> 3)});
    }
};

constexpr PixelLayout LAYOUT_565 = {6};
constexpr PixelLayout LAYOUT_555 = {5};

constexpr PixelLayout layout_of(platform::PixelFormat format) {
    return format == platform::PixelFormat::RGB565 ? LAYOUT_565 : LAYOUT_555;
}
