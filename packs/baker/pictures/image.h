// Pictures while they are being worked on, and the filters that a layer can ask for.
#pragma once

#include <vector>

#include "platform/types.h"

namespace baker {

// Display values from 0 to 1, already multiplied by alpha, so that filters make no dark fringes.
struct Colour {
    float r = 0, g = 0, b = 0, a = 0;

    Colour operator+(Colour c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    Colour operator-(Colour c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    Colour operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

// A finished pixel, with straight alpha.
struct Rgba {
    u8 r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

template <typename Pixel>
struct Grid {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Grid(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    bool contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
};

using Image = Grid<Colour>;
using Picture = Grid<Rgba>;

Colour to_colour(Rgba pixel);
Rgba to_rgba(Colour colour);

// Each new pixel is the mean of the old ones that it covers.
Image resized(const Image& image, int width, int height);

// Bright pixels spill light over about `radius` pixels.
void add_bloom(Image& image, float radius);

// Fills the empty pixels that touch a drawn one, also by a corner, with a dark blue.
void add_outline(Image& image);

// Makes partly covered pixels solid, against the same dark blue. The shape grows by less than a pixel.
void add_contour(Image& image);

void scale_brightness(Image& image, float factor);

// An unsharp mask of one pixel's radius: 0.5 is gentle, 2 harsh.
void sharpen(Image& image, float amount);

}  // namespace baker
