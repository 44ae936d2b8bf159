// The ways of mixing a source pixel with the picture. All of it stays within 16 bits, to vectorise well.
#pragma once

#include <algorithm>

#include "core/data/maths.h"
#include "render/draw_list.h"
#include "render/palette.h"
#include "render/software/painter.h"

// Supplies the pixel arithmetic for the software renderer. Each blend is a function that takes its
// settings once, turns percentages and colours into weights and channel levels, and returns a
// lambda to be run for each pixel. These lambdas share one signature, source, picture and channel
// maxima, and ignore what they do not need. Levels are in the picture's own layout, so colours
// made here must be used with the layout they were made for.
template <class Operation, class... Operands>
constexpr Channels per_channel(Operation operation, Operands... operands) {
    return {static_cast<u16>(operation(operands.red...)), static_cast<u16>(operation(operands.green...)),
            static_cast<u16>(operation(operands.blue...))};
}

// The sum is not limited, so a blend that can exceed the maxima has to pass it through limited.
constexpr Channels operator+(Channels a, Channels b) {
    return per_channel([](u16 first, u16 second) { return first + second; }, a, b);
}

template <int BITS>
constexpr Channels shifted_down(Channels colour) {
    return per_channel([](u16 level) { return level >> BITS; }, colour);
}

constexpr Channels halved(Channels colour) { return shifted_down<1>(colour); }

constexpr Channels limited(Channels colour, Channels maxima) {
    // The comparison is signed: a level of 32768 or more would count as negative and slip past the
    // limit.
    return per_channel([](s16 level, s16 maximum) { return level < maximum ? level : maximum; }, colour,
                       maxima);
}

// Equal to 1 << 12, so that a full weight returns the level unchanged.
constexpr u16 FULL_WEIGHT = 4096;

// level * weight >> 12, as the upper half of a 16-bit product.
constexpr Channels weighted(Channels colour, u16 weight) {
    // The level must be below 4096 to survive the shift by 4. Level 31 at weight 2048 gives 496 *
    // 2048 >> 16 = 15.
    return per_channel([weight](u16 level) { return u32{static_cast<u16>(level << 4)} * weight >> 16; },
                       colour);
}

// Keeps `weight` of the picture and makes up the rest with the target.
constexpr Channels pulled_toward(Channels target, Channels picture, u16 weight) {
    // The weight must not exceed FULL_WEIGHT, or the subtraction would wrap around.
    return weighted(picture, weight) + weighted(target, static_cast<u16>(FULL_WEIGHT - weight));
}

// Only the upper end is held; a negative value would turn into a large one.
constexpr u16 as_percent(int value) { return static_cast<u16>(std::min(value, 100)); }
// Rounded down, so two shares may fall just short of the whole: 30 and 70 percent give 1228 + 2867
// = 4095.
constexpr u16 weight_of(int percent) { return static_cast<u16>(as_percent(percent) * FULL_WEIGHT / 100); }
constexpr u16 weight_left_by(int percent) { return weight_of(100 - as_percent(percent)); }

inline Channels from_rgb(u16 red, u16 green, u16 blue) {
    const PixelLayout layout = picture_layout();
    const auto byte = [](u16 level) { return static_cast<u8>(std::min<u16>(level, 255)); };
    // Going through a packed pixel reduces the bytes to the picture's layout: a green of 100
    // becomes 25 in RGB565 and 12 in RGB555.
    return layout.split(layout.from_rgb(byte(red), byte(green), byte(blue)));
}

// Holds only for kinds whose c0, c1 and c2 are a colour; others keep an angle or a palette index
// there.
inline Channels colour_of(const DrawEntry& entry) { return from_rgb(entry.c0, entry.c1, entry.c2); }

inline Channels from_palette(int index) {
    const PaletteEntry& colour = palette_entry(index);
    return from_rgb(colour.red, colour.green, colour.blue);
}

// Of a sprite with the picture.

inline auto copy_source() {
    return [](Channels source, Channels, Channels) { return source; };
}

inline auto translucent(int transparency) {
    // The transparency is the share of the picture that is kept, so 0 shows the source alone.
    return [shown = weight_left_by(transparency), kept = weight_of(transparency)](
               Channels source, Channels picture, Channels) {
        return weighted(source, shown) + weighted(picture, kept);
    };
}

inline auto tinted(int palette_index, int percent) {
    return
        [shown = weight_left_by(percent), tint = weighted(from_palette(palette_index), weight_of(percent))](
            Channels source, Channels, Channels) { return weighted(source, shown) + tint; };
}

inline auto additive(int transparency) {
    return [shown = weight_left_by(transparency)](Channels source, Channels picture, Channels maxima) {
        return limited(picture + weighted(source, shown), maxima);
    };
}

// The source's blue says how far the picture is pulled toward the grey.
inline auto light_mask(int grey_percent, int transparency) {
    // Runs from 0 to 256, so the product with a blue of up to 31 fits in 16 bits.
    const auto strength = static_cast<u16>(truncated((100 - as_percent(transparency)) * 2.56));
    const Channels grey = per_channel([=](u16 maximum) { return as_percent(grey_percent) * maximum / 100; },
                                      picture_layout().maxima());
    return [strength, grey](Channels source, Channels picture, Channels) {
        const u16 pull = static_cast<u16>(source.blue * strength) >> 8;
        // No pull keeps the whole picture, at weight 4096. At a transparency of 50 the strength is
        // 128, a blue of 31 pulls by 15, and the picture keeps 17 << 7 = 2176, a little over half.
        return pulled_toward(grey, picture, static_cast<u16>((32 - pull) << 7));
    };
}

// 128 leaves the source as it is.
inline auto shaded(u16 grey) {
    return [grey](Channels source, Channels, Channels maxima) {
        // The product has to fit in 16 bits before the shift, which for a green of 63 holds up to
        // a grey of 1040.
        return limited(shifted_down<7>(per_channel([grey](u16 level) { return level * grey; }, source)),
                       maxima);
    };
}

// The source's blue is the brightness of the colour.
inline auto intensity_of(Channels colour) {
    return [colour](Channels source, Channels, Channels) {
        // Adding 1 lets the brightest blue, 31, give 32 / 32 and so the exact colour.
        const auto intensity = static_cast<u16>(source.blue + 1);
        return shifted_down<5>(per_channel([intensity](u16 level) { return level * intensity; }, colour));
    };
}

// Of the picture alone, or with one colour.

inline auto flat(Channels colour) {
    return [colour](Channels, Channels, Channels) { return colour; };
}

inline auto add_colour(Channels colour) {
    return
        [colour](Channels, Channels picture, Channels maxima) { return limited(picture + colour, maxima); };
}

inline auto add_over_half(Channels colour) {
    return [colour](Channels, Channels picture, Channels maxima) {
        // Halving first makes room for the colour, so bright parts of the picture reach the limit
        // later than with add_colour.
        return limited(halved(picture) + colour, maxima);
    };
}

inline auto darken(int brightness) {
    return [percent = as_percent(brightness)](Channels, Channels picture, Channels) {
        // A brightness of 100 leaves the picture alone and 0 makes it black. The largest product,
        // 63 * 100, fits in 16 bits.
        return per_channel([percent](u16 level) { return static_cast<u16>(level * percent) / 100; }, picture);
    };
}
