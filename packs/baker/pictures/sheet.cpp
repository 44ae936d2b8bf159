// Paints a recipe's layers onto a sheet.
#include "packs/baker/pictures/sheet.h"

#include <algorithm>
#include <deque>
#include <future>

#include "packs/baker/pictures/pixel_art.h"

namespace baker {
namespace {

// POV-Ray idles for most of a small render, so a few layers are drawn ahead of the brush.
constexpr size_t RENDERS_AT_ONCE = 4;
// The recipe asked for is at depth 0, so sheets may nest eight deep below it. The limit is also
// what ends a sheet that leads back to itself.
constexpr int DEEPEST_REUSE = 8;
constexpr float FAINTEST_ALPHA = 1 / 64.0f;

// Colours arrive multiplied by their alpha, which is why OVER adds `c` as it is and CUTOUT divides
// by alpha. What a mode does not assign stays as the layers beneath left it.
void paint_pixel(Paint& paint, Colour c, const Layer& layer) {
    const bool is_lit = std::max({c.r, c.g, c.b}) > 0;
    switch (layer.mode) {
        case Mode::SOLID: paint = {{c.r, c.g, c.b, 1}, true, layer.dither}; break;
        case Mode::CUTOUT:
            // Coverage of a half or more becomes a full pixel in its undiluted colour: red 0.3 at
            // alpha 0.6 gives 0.5. Anything less leaves the sheet untouched.
            if (c.a >= 0.5f) paint = {c * (1 / c.a), true, layer.dither};
            break;
        case Mode::GLOW: paint = {{c.r, c.g, c.b, is_lit ? 1.0f : 0.0f}, false, layer.dither}; break;
        case Mode::OVER:
            if (c.a >= FAINTEST_ALPHA) {
                // For example, red 0.2 at alpha 0.25 over red 0.4 gives 0.2 + 0.4 * 0.75 = 0.5.
                paint = {c + paint.colour * (1 - c.a), true, layer.dither};
                break;
            }
            // A trace this faint still tints an opaque pixel, but must not turn a hole into a
            // nearly black opaque one.
            if (paint.opaque) paint.colour = c + paint.colour * (1 - c.a);
            break;
        case Mode::ADD:
            paint.colour = paint.colour + c;
            // The sum above took in the alpha of `c` as well; an unlit pixel takes it off again
            // and so keeps the alpha it had.
            paint.colour.a = is_lit ? 1 : paint.colour.a - c.a;
            break;
        case Mode::DATA: paint = {.colour = {c.r, c.g, c.b, 1}, .exact = true}; break;
    }
}

void paint_layer(Sheet& sheet, const Layer& layer, const Image& source) {
    // Resizing comes first, so that the effects below work on final pixels and not on supersampled
    // ones. Bloom comes last and so spreads the brightness already scaled.
    Image image = resized(source, layer.width, layer.height);
    if (layer.sharpen > 0) sharpen(image, layer.sharpen);
    if (layer.outline) add_outline(image);
    if (layer.contour) add_contour(image);
    scale_brightness(image, layer.brightness);
    if (layer.bloom > 0) add_bloom(image, layer.bloom);
    for (int y = 0; y < layer.height; ++y) {
        for (int x = 0; x < layer.width; ++x) {
            // A layer may overhang the sheet; the part outside is dropped.
            if (!sheet.contains(layer.left + x, layer.top + y)) continue;
            paint_pixel(sheet.at(layer.left + x, layer.top + y), image.at(x, y), layer);
        }
    }
}

Image cropped(const Image& image, const Layer& layer) {
    if (!layer.crop_x && !layer.crop_y) return image;
    const int left = layer.crop_x.value_or(0), top = layer.crop_y.value_or(0);
    // `contains` takes the last pixel, hence the -1: a layer 20 wide cropped from 30 needs column
    // 49.
    if (!image.contains(left + layer.width - 1, top + layer.height - 1))
        layer.line.fail("the crop overhangs its source");
    Image result(layer.width, layer.height);
    for (int y = 0; y < layer.height; ++y)
        std::copy_n(&image.at(left, top + y), layer.width, &result.at(0, y));
    return result;
}

struct Painter {
    const PictureFolders& folders;
    // Shared with the painters of reused sheets. It needs no lock: only the painting thread adds
    // to it, as the threads started below run nothing but `render_layer`.
    std::set<Path>& inputs;
    int depth = 0;

    Sheet paint(const Path& recipe_file) {
        inputs.insert(recipe_file);
        const Recipe recipe = read_recipe(recipe_file, folders.sources);
        Sheet sheet(recipe.width, recipe.height);
        // Declared after `recipe`, so destroyed before it: deferred tasks hold references to its
        // layers.
        std::deque<std::future<Image>> pending;
        auto next = recipe.layers.begin();
        for (const Layer& layer : recipe.layers) {
            // Layers 1 to 4 are started before 1 is painted, then 5 before 2, and so on. Results
            // are awaited in recipe order, because a layer paints over those before it.
            while (next != recipe.layers.end() && pending.size() < RENDERS_AT_ONCE)
                pending.push_back(start(*next++));
            paint_layer(sheet, layer, pending.front().get());
            pending.pop_front();
        }
        return sheet;
    }

    std::future<Image> start(const Layer& layer) {
        const Path kind = layer.source.extension();
        if (kind == ".pov" || kind == ".svg") {
            inputs.merge(files_used_by(layer.source, folders.sources));
            return std::async(std::launch::async, render_layer, layer, folders);
        }
        if (kind != ".pix" && kind != ".sheet") layer.line.fail("a source is a .pov, .svg, .pix or .sheet");
        // Deferred work runs inside `get()`, on the painting thread, which lets it use `inputs`
        // and nest another painter.
        return std::async(std::launch::deferred, [this, &layer, kind] {
            return cropped(kind == ".pix" ? pixel_art(layer) : reused_sheet(layer), layer);
        });
    }

    Image pixel_art(const Layer& layer) {
        inputs.insert(layer.source);
        Image image = read_pixel_art(layer.source);
        // Uncropped art must fit the layer a whole number of times: 16 pixels go into 48, but not
        // into 40.
        if (!layer.crop_x && !layer.crop_y && (layer.width % image.width || layer.height % image.height)) {
            layer.line.fail("the pixel art is " + std::to_string(image.width) + "x" +
                            std::to_string(image.height));
        }
        return image;
    }

    Image reused_sheet(const Layer& layer) {
        if (depth == DEEPEST_REUSE) layer.line.fail("this sheet is made from itself");
        const Sheet sheet = Painter{folders, inputs, depth + 1}.paint(layer.source);
        Image image(sheet.width, sheet.height);
        // Only the colours carry over; the mode of the reusing layer sets the flags anew.
        std::ranges::transform(sheet.pixels, image.pixels.begin(), &Paint::colour);
        return image;
    }
};

}  // namespace

Sheet paint_sheet(const Path& recipe_file, const PictureFolders& folders, std::set<Path>& inputs) {
    return Painter{folders, inputs}.paint(recipe_file);
}

}  // namespace baker
