// Dithering, lifting, and choosing a palette.
#include "packs/baker/pictures/reduce.h"

#include <algorithm>
#include <numeric>

namespace baker {
namespace {

// Turns a painted sheet into a picture in 16-bit steps, in at most 255 colours, or in its full
// colours. For a palette, the visible colours are split into clusters, their means are refined
// against the same colours, and each pixel then takes the nearest entry. Pixels darker than the
// first visible step count as holes, and both reductions lift opaque paint above that step. Holes
// stay black outside the palette, which makes 256 entries with them.
constexpr size_t PALETTE_COLOURS = 255;
constexpr int REFINING_ROUNDS = 6;
constexpr float PALETTE_DITHER = 0.03f;  // about the gap between neighbours in a palette
constexpr u8 DIMMEST_VISIBLE = 8;        // the first step of a 5-bit channel

// Ordered, not diffused: it tiles, and an edit in one cell changes no other.
float dither_threshold(const Paint& paint, int x, int y) {
    constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The thresholds run from 0.03 to 0.97 and average a half, so dithering keeps the mean
    // brightness. Without it, a constant half is plain rounding.
    return paint.dither ? (BAYER[y % 4][x % 4] + 0.5f) / 16 : 0.5f;
}

// The byte that shows as `value` and survives the game's truncation to `bits`.
u8 reduce_channel(float value, int bits, float threshold) {
    // In 5 bits 0.5 lies at 15.5, so a threshold of 0.03 gives level 15 and one of 0.5 gives 16.
    // Thresholds stay below 1, so full brightness cannot pass the top level.
    const int level = static_cast<int>(std::clamp(value, 0.0f, 1.0f) * ((1 << bits) - 1) + threshold);
    // Fills the low bits with the level's own top bits: in 5 bits, 16 becomes 128 | 4 = 132, and
    // 31 becomes 255 instead of 248.
    return static_cast<u8>(level << (8 - bits) | level >> (2 * bits - 8));
}

Rgba reduce_colour(Colour c, float threshold) {
    return {reduce_channel(c.r, 5, threshold), reduce_channel(c.g, 6, threshold),
            reduce_channel(c.b, 5, threshold), 255};
}

// One step of 6-bit green is byte 4, so on its own it is still a hole.
bool is_hole(Rgba pixel) { return std::max({pixel.r, pixel.g, pixel.b}) < DIMMEST_VISIBLE; }

// Blue is the channel in which the eye least notices the lift.
Rgba lifted(Rgba pixel) {
    if (is_hole(pixel)) pixel.b = DIMMEST_VISIBLE;
    return pixel;
}

Colour clamped(Colour c) {
    // Alpha becomes 1 whatever it was, because refine_palette counts colours by it.
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f), 1};
}

float distance(Colour one, Colour other) {
    const Colour d = one - other;
    return 3 * d.r * d.r + 4 * d.g * d.g + 2 * d.b * d.b;
}

size_t nearest(const std::vector<Colour>& palette, Colour colour) {
    // The palette must not be empty. Between equally near entries the first wins.
    return std::ranges::min_element(palette, {}, [&](Colour entry) { return distance(entry, colour); }) -
           palette.begin();
}

struct Cluster {
    // A view into the vector that split_into_palette owns; clusters never overlap, and must have
    // at least one member for the mean.
    std::span<Colour> members;
    Colour mean, variance;

    explicit Cluster(std::span<Colour> colours) : members(colours) {
        mean = std::accumulate(members.begin(), members.end(), Colour{}) * (1.0f / members.size());
        for (Colour member : members) {
            const Colour d = member - mean;
            // Summed and not divided by the count, so a big cluster with small errors can be worse
            // than a small one with large errors.
            variance = variance + Colour{d.r * d.r, d.g * d.g, d.b * d.b};
        }
    }
    float error() const { return variance.r + variance.g + variance.b; }
};

// Cuts the worst-fitting cluster in two across its widest channel, until the palette is full.
std::vector<Colour> split_into_palette(std::vector<Colour> colours) {
    // The colours came by value because partitioning reorders them, and the clusters point into
    // this copy.
    std::vector<Cluster> clusters = {Cluster(colours)};
    while (clusters.size() < PALETTE_COLOURS) {
        Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::error);
        const auto channel = std::max({&Colour::r, &Colour::g, &Colour::b}, [&](auto one, auto other) {
            return worst.variance.*one < worst.variance.*other;
        });
        // A copy of the span, still needed after worst is overwritten.
        const std::span<Colour> all = worst.members;
        const auto is_lower = [&](Colour c) { return c.*channel < worst.mean.*channel; };
        // Members below the mean move to the front: of 0.1, 0.2, 0.3 and 0.8, with mean 0.35,
        // three go there and upper is 1.
        const size_t upper = all.end() - std::partition(all.begin(), all.end(), is_lower);
        if (upper == 0 || upper == all.size()) {
            // The worst cluster has no error, so none has: there are fewer distinct colours than
            // places, and the palette stays short.
            if (worst.error() == 0) break;
            // Without this the same cluster would be picked again for ever.
            worst.variance = {};  // one colour, and its error mere rounding
            continue;
        }
        // Assigned before emplace_back, which may move the clusters and leave the reference
        // dangling.
        worst = Cluster(all.first(all.size() - upper));
        clusters.emplace_back(all.last(upper));
    }
    std::vector<Colour> palette;
    for (const Cluster& cluster : clusters) palette.push_back(cluster.mean);
    return palette;
}

// One round of k-means. Every colour has alpha 1, so a sum's alpha counts its members.
void refine_palette(std::vector<Colour>& palette, const std::vector<Colour>& colours) {
    std::vector<Colour> sums(palette.size());
    for (Colour colour : colours) {
        Colour& sum = sums[nearest(palette, colour)];
        sum = sum + colour;
    }
    for (size_t i = 0; i < palette.size(); ++i) {
        // An entry that no colour chose stays where it is, as its mean would divide by zero.
        if (sums[i].a > 0) palette[i] = sums[i] * (1 / sums[i].a);
    }
}

std::vector<Colour> choose_palette(const std::vector<Colour>& colours) {
    std::vector<Colour> palette = split_into_palette(colours);
    for (int round = 0; round < REFINING_ROUNDS; ++round) refine_palette(palette, colours);
    // Snapped to 16-bit steps only after the refining, which needs the exact means. The lift keeps
    // an entry from becoming a hole.
    for (Colour& entry : palette) entry = to_colour(lifted(reduce_colour(entry, 0.5f)));
    return palette;
}

// Judged without dither, so that the pixel's place in the pattern does not decide whether it is a
// hole.
bool is_visible(const Paint& paint) { return paint.opaque || !is_hole(reduce_colour(paint.colour, 0.5f)); }

}  // namespace

Picture reduce_to_16_bits(const Sheet& sheet) {
    Picture picture(sheet.width, sheet.height);
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            const Paint& paint = sheet.at(x, y);
            // Exact paint skips the rounding to 16-bit steps, but the lift below still applies to
            // it if it is opaque.
            const Rgba pixel = paint.exact ? to_rgba(paint.colour)
                                           : reduce_colour(paint.colour, dither_threshold(paint, x, y));
            picture.at(x, y) = paint.opaque ? lifted(pixel) : pixel;
        }
    }
    return picture;
}

Picture reduce_to_palette(const Sheet& sheet) {
    Picture picture(sheet.width, sheet.height);
    std::vector<Colour> colours;
    for (const Paint& paint : sheet.pixels) {
        if (is_visible(paint)) colours.push_back(clamped(paint.colour));
    }
    // A sheet of nothing but holes stays at zero; a cluster could not be made from no colours.
    if (colours.empty()) return picture;

    const std::vector<Colour> palette = choose_palette(colours);
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            const Paint& paint = sheet.at(x, y);
            if (!is_visible(paint)) continue;
            // Shifts all three channels by at most 0.014 either way, enough to alternate between
            // two close entries.
            const Colour nudge = Colour{1, 1, 1} * ((dither_threshold(paint, x, y) - 0.5f) * PALETTE_DITHER);
            picture.at(x, y) = to_rgba(palette[nearest(palette, clamped(paint.colour) + nudge)]);
        }
    }
    return picture;
}

Picture keep_true_colour(const Sheet& sheet) {
    Picture picture(sheet.width, sheet.height);
    // No clamping to steps and no lift here: to_rgba alone turns each colour into bytes, with its
    // alpha.
    std::ranges::transform(sheet.pixels, picture.pixels.begin(), to_rgba, &Paint::colour);
    return picture;
}

}  // namespace baker
