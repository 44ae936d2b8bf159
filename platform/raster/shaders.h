// Where a triangle's source pixels come from. A shader works in two steps: along() gives a function from a
// block's column to a Sample, and pixels() turns that into the block's source pixels.
#pragma once

#include "platform/raster/blenders.h"
#include "platform/raster/planes.h"

namespace platform::raster {

struct FlatShader {
    using Sample = Lanes;
    Lanes colour;

    auto along(const Span&) const {
        return [this](int) { return colour; };
    }
    static Lanes pixels(Sample sample) { return sample; }
};

class GouraudShader {
public:
    using Sample = Lanes;

    GouraudShader(const PlaneFitter& fitter, Layout layout)
        : layout_(layout),
          red_(fit(fitter, &Colour::red)),
          green_(fit(fitter, &Colour::green)),
          blue_(fit(fitter, &Colour::blue)) {}

    auto along(const Span& span) const {
        return [this, y = span.y](int x) {
            return layout_.pack(
                {red_.block_at(x, y) >> 8, green_.block_at(x, y) >> 8, blue_.block_at(x, y) >> 8});
        };
    }
    static Lanes pixels(Sample sample) { return sample; }

private:
    // In 256ths of a level.
    static Plane fit(const PlaneFitter& fitter, u8 Colour::*channel) {
        return fitter.fit([=](const Vertex& v) { return v.colour.*channel * 256 + 128; });
    }

    Layout layout_;
    LevelPlane red_, green_, blue_;
};

// Takes the nearest texel. Without PERSPECTIVE the three corners must be equally far away.
template <bool PERSPECTIVE>
class TextureShader {
public:
    using Sample = std::array<u32, BLOCK>;  // indexes of texels

    TextureShader(const PlaneFitter& fitter, const Texture& texture)
        : texels_(texture.stored().row(0)),
          stride_(static_cast<float>(texture.stored().width())),
          u_(fitter, &Vertex::u, texture.side(), texture.picture().left, texture.stored().width()),
          v_(fitter, &Vertex::v, texture.side(), texture.picture().top, texture.stored().height()),
          rhw_(fitter.fit(weight)) {}

    auto along(const Span& span) const {
        return [this, u = u_.plane.along(span), v = v_.plane.along(span), rhw = rhw_.along(span),
                left = span.left](int x) {
            const Floats distance = Floats{0, 1, 2, 3} + static_cast<float>(x - left);
            return std::bit_cast<Sample>(
                std::array{indexes_at(distance, u, v, rhw), indexes_at(distance + 4, u, v, rhw)});
        };
    }
    Lanes pixels(const Sample& sample) const { return gather(texels_, sample.data()); }

private:
    static double weight(const Vertex& vertex) { return PERSPECTIVE ? vertex.rhw : 1; }

    // One texture coordinate, in stored texels. It is held to the texels between the corners' own, or
    // rounding would let the margin show along the seams of a tiled floor.
    struct Axis {
        // A pixel exactly on the border of two texels takes the second, whichever way the arithmetic rounds.
        static constexpr double NUDGE = 1.0 / 1024;

        Plane plane;
        Floats low, high;

        Axis(const PlaneFitter& fitter, float Vertex::*coordinate, int side, int picture_start, int stored) {
            const auto texel = [&](const Vertex& v) {
                return double{v.*coordinate} * side - picture_start + 1;
            };
            plane = fitter.fit([&](const Vertex& v) { return (texel(v) + NUDGE) * weight(v); });
            const Corners& corners = fitter.corners();
            const auto [least, most] = std::minmax({texel(corners[0]), texel(corners[1]), texel(corners[2])});
            low = Floats{} + static_cast<float>(std::clamp(least, 0.0, stored - 1.0));
            high =
                Floats{} + static_cast<float>(std::clamp(std::max(least, most - NUDGE), 0.0, stored - 1.0));
        }
    };

    Ints indexes_at(Floats distance, Ramp u, Ramp v, Ramp rhw) const {
        const Floats depth = PERSPECTIVE ? 1 / rhw.at(distance) : Floats{} + 1;
        const Ints column = whole_within(u.at(distance) * depth, u_.low, u_.high);
        const Ints row = whole_within(v.at(distance) * depth, v_.low, v_.high);
        // Exact in floats, and plain x86-64 cannot multiply four integers at once.
        return column + __builtin_convertvector(__builtin_convertvector(row, Floats) * stride_, Ints);
    }

    const u16* texels_;
    float stride_;
    Axis u_, v_;
    Plane rhw_;
};

}  // namespace platform::raster
