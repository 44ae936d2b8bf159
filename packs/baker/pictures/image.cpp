// Resampling, and the filters that a layer can ask for.
#include "packs/baker/pictures/image.h"

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

// Filters and conversions on colours that already carry their alpha, which lets them be summed and
// scaled without weighting by coverage. Bloom and sharpening share one Gaussian blur; outline and
// contour put the same dark colour beneath what is drawn. The filters change the image in place,
// while resized returns a new one. Colours may leave the range 0 to 1 on the way, as the clamp
// comes only in to_rgba.
constexpr float BLOOM_THRESHOLD = 0.55f;
constexpr float BLOOM_STRENGTH = 0.8f;
constexpr float SHARPEN_RADIUS = 0.8f;
constexpr float CONTOUR_COVERAGE = 0.15f;
constexpr Colour OUTLINE = {0.03f, 0.05f, 0.16f, 1};

// Blurs along the rows and swaps the axes, so that two passes blur both ways.
Image blurred_and_transposed(const Image& image, float sigma) {
    // Three sigmas out a weight is about a hundredth of the middle one: a sigma of 0.8 reaches 3
    // pixels, so 7 weights. Sigma must be above zero, since the weights divide by it.
    const int reach = static_cast<int>(std::ceil(3 * sigma));
    std::vector<float> weights;
    float total = 0;
    for (int d = -reach; d <= reach; ++d)
        total += weights.emplace_back(std::exp(-d * d / (2 * sigma * sigma)));

    Image result(image.height, image.width);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Colour sum;
            for (int d = -reach; d <= reach; ++d) {
                // Past the border the edge pixel repeats, so the weights still add up to the total
                // and edges do not darken.
                sum = sum + image.at(std::clamp(x + d, 0, image.width - 1), y) * weights[d + reach];
            }
            result.at(y, x) = sum * (1 / total);
        }
    }
    return result;
}

Image blurred(const Image& image, float sigma) {
    return blurred_and_transposed(blurred_and_transposed(image, sigma), sigma);
}

bool touches_ink(const Image& image, int x, int y) {
    for (int v = y - 1; v <= y + 1; ++v) {
        for (int u = x - 1; u <= x + 1; ++u) {
            // A pixel counts as its own neighbour, so ink touches itself.
            if (image.contains(u, v) && image.at(u, v).a >= 0.5f) return true;
        }
    }
    return false;
}

u8 to_byte(float value) { return static_cast<u8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

Colour to_colour(Rgba pixel) {
    return Colour{pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, 1} * (pixel.a / 255.0f);
}

Rgba to_rgba(Colour colour) {
    // Avoids dividing by zero below; a pixel without coverage has no colour to recover.
    if (colour.a <= 0) return {};
    // Undoes the multiplication by alpha: 0.25 at alpha 0.5 is a straight 0.5, stored as 128.
    const Colour straight = colour * (1 / colour.a);
    return {to_byte(straight.r), to_byte(straight.g), to_byte(straight.b), to_byte(colour.a)};
}

Image resized(const Image& image, int width, int height) {
    Image result(width, height);
    for (int y = 0; y < height; ++y) {
        const int top = y * image.height / height;
        // Shrinking 5 rows to 2 averages rows 0-1 and 2-4, with none skipped or shared. When
        // enlarging, the span could be empty, so at least one row is taken.
        const int bottom = std::max(top + 1, (y + 1) * image.height / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * image.width / width;
            const int right = std::max(left + 1, (x + 1) * image.width / width);
            Colour sum;
            for (int v = top; v < bottom; ++v) {
                for (int u = left; u < right; ++u) sum = sum + image.at(u, v);
            }
            result.at(x, y) = sum * (1.0f / ((right - left) * (bottom - top)));
        }
    }
    return result;
}

void add_bloom(Image& image, float radius) {
    Image light = image;
    for (Colour& c : light.pixels) {
        // Fades in from the threshold by the strongest channel: 0.55 gives nothing, 0.775 half, 1
        // everything.
        c = c * (std::max(0.0f, std::max({c.r, c.g, c.b}) - BLOOM_THRESHOLD) / (1 - BLOOM_THRESHOLD));
        // The spilled light adds colour but no coverage, so the image keeps its alpha.
        c.a = 0;
    }
    light = blurred(light, radius / 2);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = image.pixels[i] + light.pixels[i] * BLOOM_STRENGTH;
    }
}

void add_outline(Image& image) {
    // Tests run on a copy, or each pixel just filled would count as ink and the line would keep
    // spreading.
    const Image ink = image;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (touches_ink(ink, x, y)) image.at(x, y) = ink.at(x, y) + OUTLINE * (1 - ink.at(x, y).a);
        }
    }
}

void add_contour(Image& image) {
    for (Colour& c : image.pixels) {
        // A pixel with alpha 0.2 takes 0.8 of the dark and ends at alpha 1; one below 0.15 stays
        // as it is.
        if (c.a >= CONTOUR_COVERAGE) c = c + OUTLINE * (1 - c.a);
    }
}

void scale_brightness(Image& image, float factor) {
    for (Colour& c : image.pixels) c = {c.r * factor, c.g * factor, c.b * factor, c.a};
}

void sharpen(Image& image, float amount) {
    const Image soft = blurred(image, SHARPEN_RADIUS);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        Colour& c = image.pixels[i];
        // Every other pixel has a share in its own blur, which keeps the divisor below above zero.
        if (c.a <= 0) continue;
        // Compared at equal alpha, or the empty surround would draw a bright rim on every sprite.
        c = c + (c - soft.pixels[i] * (c.a / soft.pixels[i].a)) * amount;
    }
}

}  // namespace baker
