// Plain resources for the sources that nobody has made yet.
#include "packs/baker/stand_in.h"

#include "packs/baker/pack/bitmap.h"
#include "packs/baker/pictures/recipe.h"

namespace baker {
namespace {

// A chequerboard in a colour of the name's own.
Picture chequerboard(const std::string& name) {
    // Hashing the name gives a resource the same colour wherever it is drawn in a run.
    const size_t hash = std::hash<std::string>{}(name);
    Picture picture(SHEET_WIDTH, SHEET_HEIGHT);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Squares are 10 by 8 pixels. The tint adds at most 95, so a channel peaks at 56 + 95
            // = 151 and fits its byte.
            const int base = (x / 10 + y / 8) % 2 ? 24 : 56;
            picture.at(x, y) = {u8(base + hash % 96), u8(base + (hash >> 8) % 96),
                                u8(base + (hash >> 16) % 96), 255};
        }
    }
    return picture;
}

Blob one_triangle() {
    Blob model(128 + 64);
    put_u32(model, 8, 1);
    put_u32(model, 128, 0x8410'0003);
    put_u32(model, 128 + 16, 32768);
    put_u32(model, 128 + 32, 16384);
    return model;
}

}  // namespace

Blob stand_in(const std::string& type, const std::string& name, size_t size) {
    if (type == "BITMAP") return to_bitmap(chequerboard(name), size);
    // With parentheses, this is `size` bytes that each hold 128.
    if (type == "ICON") return Blob(size, 128);
    if (type == "WAVE") throw Error("the source is missing");
    // Any other type gets the model, whose length is fixed whatever `size` says.
    return one_triangle();
}

}  // namespace baker
