// Writes device-independent bitmaps.
#include "packs/baker/pack/bitmap.h"

#include <map>

#include "packs/baker/pictures/recipe.h"

namespace baker {
namespace {

// Lays out pixels in memory as a 40-byte header and bottom-up rows, or as bare RGBA with neither.
// to_bitmap picks the form by the wanted size alone, and both forms build on header and bottom_up.
// A result of another size than the one asked for is returned as it is, and load_resource in
// pack.cpp compares the sizes.
constexpr size_t HEADER_BYTES = 40;
constexpr size_t PALETTE_ENTRIES = 256;

enum HeaderField {
    WIDTH = 4,
    HEIGHT = 8,
    PLANES = 12,
    BITS = 14,
    IMAGE_SIZE = 20,
    X_DENSITY = 24,
    Y_DENSITY = 28,
    COLOURS_USED = 32,
    COLOURS_IMPORTANT = 36
};

Blob header(u16 bits) {
    Blob blob(HEADER_BYTES);
    put_u32(blob, 0, HEADER_BYTES);
    put_u32(blob, WIDTH, SHEET_WIDTH);
    put_u32(blob, HEIGHT, SHEET_HEIGHT);
    put_u16(blob, PLANES, 1);
    put_u16(blob, BITS, bits);
    return blob;
}

std::vector<Rgba> bottom_up(const Picture& picture) {
    std::vector<Rgba> pixels;
    for (int y = picture.height - 1; y >= 0; --y)
        pixels.insert(pixels.end(), &picture.at(0, y), &picture.at(0, y) + picture.width);
    return pixels;
}

Blob true_colour_bitmap(const Picture& picture, size_t size) {
    Blob blob = header(24);
    // Bitmap rows fill up to a multiple of 4 bytes; 320 pixels of 3 bytes make 960, so these need
    // no filler.
    for (Rgba pixel : bottom_up(picture)) blob.insert(blob.end(), {pixel.b, pixel.g, pixel.r});
    // The unpadded form takes 40 + 320 * 240 * 3 = 230440 bytes. A smaller size cuts nothing off.
    if (size > blob.size()) {
        // A padded bitmap is in the form that paint programs save, which also states 72 dots an inch.
        constexpr u32 PIXELS_PER_METRE = 2834;
        blob.resize(size);
        put_u32(blob, X_DENSITY, PIXELS_PER_METRE);
        put_u32(blob, Y_DENSITY, PIXELS_PER_METRE);
    }
    // Computed after the resize, so the padding counts as part of the image.
    put_u32(blob, IMAGE_SIZE, static_cast<u32>(blob.size() - HEADER_BYTES));
    return blob;
}

Blob palette_bitmap(const Picture& picture) {
    Blob blob = header(8);
    put_u32(blob, IMAGE_SIZE, SHEET_WIDTH * SHEET_HEIGHT);
    put_u32(blob, COLOURS_USED, PALETTE_ENTRIES);
    put_u32(blob, COLOURS_IMPORTANT, PALETTE_ENTRIES);
    // Makes room for the whole table, so that the indices can be appended behind it: 40 + 1024 +
    // 76800 = 77864 bytes.
    blob.resize(HEADER_BYTES + 4 * PALETTE_ENTRIES);

    // Black holds entry 0 even if no pixel uses it, which leaves 255 entries for other colours.
    std::map<u32, size_t> entries = {{0, 0}};
    for (Rgba pixel : bottom_up(picture)) {
        const u32 colour = pixel.r << 16 | pixel.g << 8 | pixel.b;
        // The map's size before the insertion is the next free entry, so the first new colour gets
        // 1. A known colour keeps its entry.
        const size_t entry = entries.try_emplace(colour, entries.size()).first->second;
        if (entry >= PALETTE_ENTRIES) throw Error("has too many colours for a palette");
        put_u32(blob, HEADER_BYTES + 4 * entry, colour);
        blob.push_back(static_cast<u8>(entry));
    }
    return blob;
}

}  // namespace

Blob to_bitmap(const Picture& picture, size_t size) {
    if (picture.width != SHEET_WIDTH || picture.height != SHEET_HEIGHT) throw Error("is not 320x240");
    return size == PALETTE_BITMAP_BYTES ? palette_bitmap(picture) : true_colour_bitmap(picture, size);
}

Blob to_raw_rgba(const Picture& picture) {
    Blob blob;
    for (Rgba pixel : picture.pixels) blob.insert(blob.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    return blob;
}

}  // namespace baker
