// The three ways in which source pixels meet the picture.
//
// Each works in two steps. prepare() does all that depends on the source alone, so that a fill or a
// magnified texture pays for it once and not on every row; apply() then gives the picture's new pixels.
#pragma once

#include "platform/device3d.h"
#include "platform/raster/lanes.h"

namespace platform::raster {

struct Channels {
    Lanes red, green, blue;
};

// Where the channels lie in a pixel.
class Layout {
public:
    explicit Layout(PixelFormat format) : green_bits_(format == PixelFormat::RGB565 ? 6 : 5) {}

    Channels maxima() const { return {all_lanes(31), all_lanes((1 << green_bits_) - 1), all_lanes(31)}; }
    Channels split(Lanes pixels) const {
        return {pixels >> red_shift(), pixels >> 5 & maxima().green, pixels & 31};
    }
    Lanes join(Channels c) const { return c.red << red_shift() | c.green << 5 | c.blue; }
    Channels in_place(Channels c) const { return {c.red << red_shift(), c.green << 5, c.blue}; }

    // The lowest bit of green where that is finer than red and blue, else 0.
    int extra_green_bit() const { return green_bits_ - 5; }

    // From channels of eight bits.
    Lanes pack(Channels c) const { return join({c.red >> 3, c.green >> (8 - green_bits_), c.blue >> 3}); }
    Lanes pack(Colour c) const { return pack({all_lanes(c.red), all_lanes(c.green), all_lanes(c.blue)}); }

private:
    int red_shift() const { return 5 + green_bits_; }

    int green_bits_;
};

// Weights are in 256ths.
constexpr int FULL_WEIGHT = 256;
constexpr int weight_of(u8 level) { return level + (level >> 7); }

// Multiplies the source by a colour and an overall strength.
class Tint {
public:
    Tint(Layout layout, Colour colour, int strength)
        : layout_(layout),
          weights_{weight(colour.red, strength), weight(colour.green, strength),
                   weight(colour.blue, strength)} {}

    // In 256ths of a step, with the half added that rounds them.
    Channels fine(Lanes pixels) const {
        const Channels c = layout_.split(pixels);
        return {c.red * weights_.red + 128, c.green * weights_.green + 128, c.blue * weights_.blue + 128};
    }
    Channels whole(Lanes pixels) const {
        const Channels c = fine(pixels);
        return {c.red >> 8, c.green >> 8, c.blue >> 8};
    }

private:
    static Lanes weight(u8 level, int strength) {
        return all_lanes((weight_of(level) * strength + 128) >> 8);
    }

    Layout layout_;
    Channels weights_;
};

class Replacer {
public:
    struct Source {
        Lanes pixels, mask;
    };

    Replacer(Layout layout, Colour colour)
        : layout_(layout), tint_(layout, colour, FULL_WEIGHT), tinted_(colour != Colour{}) {}

    Source prepare(Lanes pixels, Lanes mask) const {
        return {tinted_ ? layout_.join(tint_.whole(pixels)) : pixels, mask};
    }
    Lanes apply(const Source& source, Lanes picture) const {
        return choose(source.mask, source.pixels, picture);
    }

private:
    Layout layout_;
    Tint tint_;
    bool tinted_;
};

// Saturates without unpacking the picture: each channel is first cut down to the room that the source leaves.
class Adder {
public:
    struct Source {
        Lanes pixels;
        Channels room;
    };

    Adder(Layout layout, Colour colour, int strength)
        : layout_(layout), tint_(layout, colour, strength), fields_(layout.in_place(layout.maxima())) {}

    Source prepare(Lanes pixels, Lanes mask) const {
        const Channels c = layout_.in_place(tint_.whole(pixels & mask));
        return {c.red | c.green | c.blue,
                {fields_.red - c.red, fields_.green - c.green, fields_.blue - c.blue}};
    }
    Lanes apply(const Source& source, Lanes picture) const {
        return source.pixels + lesser(picture & fields_.red, source.room.red) +
               lesser(picture & fields_.green, source.room.green) +
               lesser(picture & fields_.blue, source.room.blue);
    }

private:
    Layout layout_;
    Tint tint_;
    Channels fields_;
};

class Weigher {
public:
    struct Source {
        Channels fine;
        Lanes mask;
    };

    Weigher(Layout layout, Colour colour, int strength, int picture_weight)
        : layout_(layout),
          tint_(layout, colour, strength),
          kept_(all_lanes(picture_weight)),
          held_green_(all_lanes(picture_weight >= FAINT_FROM ? layout.extra_green_bit() : 0)) {}

    Source prepare(Lanes pixels, Lanes mask) const { return {tint_.fine(pixels), mask}; }
    Lanes apply(const Source& source, Lanes picture) const {
        const Channels old = layout_.split(picture), most = layout_.maxima();
        const Lanes mixed = layout_.join({lesser((old.red * kept_ + source.fine.red) >> 8, most.red),
                                          lesser(mixed_green(old.green, source.fine.green), most.green),
                                          lesser((old.blue * kept_ + source.fine.blue) >> 8, most.blue)});
        return choose(source.mask, mixed, picture);
    }

private:
    static constexpr int FAINT_FROM = FULL_WEIGHT * 7 / 8;  // of the picture

    // A faint layer moves green in steps as coarse as red's and blue's. Otherwise it would often move green
    // alone, and thin smoke, which is many such layers, would turn green.
    Lanes mixed_green(Lanes old, Lanes fine_source) const {
        const Lanes held = old & held_green_;
        const Lanes level = (old * kept_ + fine_source + (held_green_ << 7)) >> 8;
        return ((level - held) & ~held_green_) + held;
    }

    Layout layout_;
    Tint tint_;
    Lanes kept_;
    Lanes held_green_;  // the bit of green that keeps its value
};

// Calls `draw` with the cheapest blender that does what the paint asks.
template <class Draw>
void with_blender(Layout layout, const Paint& paint, Colour tint, Draw draw) {
    const int alpha = weight_of(paint.alpha);
    if (paint.blend == Blend::ADD) return draw(Adder(layout, tint, alpha));
    const int strength = paint.blend == Blend::MIX ? alpha : FULL_WEIGHT;
    const int picture_weight = paint.blend == Blend::ADD_TO_DIMMED ? alpha : FULL_WEIGHT - strength;
    if (picture_weight == 0) return draw(Replacer(layout, tint));
    draw(Weigher(layout, tint, strength, picture_weight));
}

template <class Blender>
void blend_block(const Blender& blender, const typename Blender::Source& source, u16* pixels) {
    store(pixels, blender.apply(source, load(pixels)));
}

// The texels that the colour key lets through.
inline Lanes unkeyed(Lanes texels, Keying keying) {
    return mask_of(texels != 0) | all_lanes(keying == Keying::OPAQUE ? 0xFFFF : 0);
}

}  // namespace platform::raster
