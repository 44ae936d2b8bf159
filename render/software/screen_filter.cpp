// Whitening the whole picture: evenly for a flash, through noise for the cloud haze.
#include "core/data/graphics_level.h"
#include "core/data/random.h"
#include "render/software/blends.h"
#include "render/software/forms.h"
#include "render/software/placement.h"

namespace {

enum ScreenFilter {
    SCREEN_FILTER_HALF_WHITE = 1,
    SCREEN_FILTER_MOSTLY_WHITE,
    SCREEN_FILTER_NEARLY_WHITE,
    SCREEN_FILTER_NOISE,
    SCREEN_FILTER_FLICKER,
};

constexpr std::array<u8, 48> BAND_PATTERN = {9, 7, 6, 5, 3, 5, 6, 8, 9, 8, 9, 7, 3, 1, 2, 4,
                                             6, 8, 9, 7, 3, 1, 3, 2, 4, 5, 6, 5, 3, 5, 6, 5,
                                             6, 7, 8, 7, 3, 4, 2, 4, 6, 7, 5, 4, 2, 4, 6, 7};

// The generator's state some draws ahead is the present one times a factor, plus a term.
struct Leaps {
    std::array<u32, SCREEN_WIDTH> factor, term;
};

constexpr Leaps LEAPS = [] {
    Leaps leaps{};
    u32 factor = 1, term = 0;
    for (int i = 0; i < SCREEN_WIDTH; ++i) {
        leaps.factor[i] = factor *= RANDOM_FACTOR;
        leaps.term[i] = term = term * RANDOM_FACTOR + RANDOM_TERM;
    }
    return leaps;
}();

// The low bytes of the next `count` draws, none of which waits for the one before it.
void draw_random_bytes(RowOf<u8>& bytes, int count) {
    const u32 state = random_state;
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<u8>((state * LEAPS.factor[i] + LEAPS.term[i]) >> 16);
    random_state = state * LEAPS.factor[count - 1] + LEAPS.term[count - 1];
}

// Each grain is a draw masked by what the grain before it left over.
class Noise {
public:
    void next_grains(PixelRow& grains, int count) {
        RowOf<u8> draws, before;
        draw_random_bytes(draws, count);
        // Only the lowest two bits are carried on, and they depend on no others.
        u32 carried = carried_;
        for (int i = 0; i < count; ++i) {
            before[i] = static_cast<u8>(carried);
            carried = draws[i] & (carried + 7);
        }
        carried_ = carried;
        for (int i = 0; i < count; ++i) grains[i] = draws[i] & ((before[i] & 3) + 7);
    }

private:
    u32 carried_ = 0;
};

template <int TIMES>
void stretch(const PixelRow& from, PixelRow& to, int count) {
    for (int i = 0; i < count * TIMES; i += TIMES) {
        for (int copy = 0; copy < TIMES; ++copy) to[i + copy] = from[i / TIMES];
    }
}

// weigh(row, weights, count) says how much is kept of each grain, which is GRAIN game pixels wide.
template <int GRAIN, int TIMES, class Weigh>
void whiten_by_weights(Weigh weigh) {
    constexpr int GRAINS = SCREEN_WIDTH / GRAIN, BLOCK = GRAIN * TIMES;
    paint([&](auto painter) {
        const auto whitened = [](u16 pixel, u16 weight) {
            constexpr PixelLayout layout = decltype(painter)::layout;
            return layout.join(pulled_toward(layout.maxima(), layout.split(pixel), weight));
        };
        PixelRow weights, wide;
        for (int y = 0; y < SCREEN_HEIGHT * TIMES; ++y) {
            if (y % TIMES == 0) weigh(y / TIMES, weights, GRAINS);
            u16* __restrict pixels = painter.picture.row(y);
            if constexpr (GRAIN == 1) {
                stretch<BLOCK>(weights, wide, GRAINS);
                for (int x = 0; x < GRAINS * BLOCK; ++x) pixels[x] = whitened(pixels[x], wide[x]);
            } else {
                // A coarse grain shows its first pixel all over.
                for (int i = 0; i < GRAINS; ++i)
                    std::fill_n(pixels + i * BLOCK, BLOCK, whitened(pixels[i * BLOCK], weights[i]));
            }
        }
    });
}

template <int GRAIN, class Weigh>
void whiten_unevenly(Weigh weigh) {
    software_scale() == 2 ? whiten_by_weights<GRAIN, 2>(weigh) : whiten_by_weights<GRAIN, 1>(weigh);
}

void whiten_through_noise(int clearness, int band_phase) {
    const int least = truncated(as_percent(clearness) * 1.09);
    const auto weigh = [least, band_phase, noise = Noise()](int row, PixelRow& weights, int count) mutable {
        const int band = BAND_PATTERN[(band_phase + row * 2 / 5) / 2 % BAND_PATTERN.size()];
        noise.next_grains(weights, count);
        for (int i = 0; i < count; ++i) weights[i] = static_cast<u16>((weights[i] + least + band) * 32);
    };
    effects_on(EFFECTS_ENEMY) ? whiten_unevenly<1>(weigh) : whiten_unevenly<2>(weigh);
}

void whiten_flickering(int clearness) {
    whiten_unevenly<1>([clearness](int, PixelRow& weights, int count) {
        for (int i = 0; i < count; ++i) {
            const int coarse = next_random() & 7;
            const int fine = next_random() & 3;
            weights[i] = weight_of(clearness + coarse + fine);
        }
    });
}

// Keeps a half, a quarter or an eighth of the picture.
template <int BITS>
void whiten_evenly() {
    mix_area(picture_bounds(software_scale()), [](Channels, Channels picture, Channels maxima) {
        return shifted_down<BITS>(picture) +
               per_channel([](u16 top) { return top - ((top + 1) >> BITS); }, maxima);
    });
}

}  // namespace

void filter_screen(const DrawEntry& entry) {
    switch (entry.p1) {
        case SCREEN_FILTER_HALF_WHITE: return whiten_evenly<1>();
        case SCREEN_FILTER_MOSTLY_WHITE: return whiten_evenly<2>();
        case SCREEN_FILTER_NEARLY_WHITE: return whiten_evenly<3>();
        case SCREEN_FILTER_NOISE: return whiten_through_noise(entry.c0, entry.c2);
        case SCREEN_FILTER_FLICKER: return whiten_flickering(entry.c0);
    }
}
