// Reads pixel art.
#include "packs/baker/pictures/pixel_art.h"

#include <map>

#include "packs/baker/source_text.h"

namespace baker {
namespace {

// Builds an image from text in one pass: a colour line enters the palette, and a row looks its
// characters up there at once. A colour must therefore stand above the rows that use it. Six
// digits are completed with ff, which makes them opaque, and text after the digits and a space is
// ignored.
Colour read_colour(const Line& line, const std::string& text) {
    std::string digits = text.substr(0, text.find(' '));
    if (digits.size() == 6) digits += "ff";
    const u32 value = line.to_hex(digits, 8);
    return to_colour({u8(value >> 24), u8(value >> 16), u8(value >> 8), u8(value)});
}

}  // namespace

Image read_pixel_art(const Path& file) {
    std::map<char, Colour> palette = {{'.', {}}};
    Image image(0, 0);
    Line line{.file = file};
    for (std::string text : read_raw_lines(file)) {
        ++line.number;
        // Tested before comments, so that `#` can be a palette character too: "# = 202020" defines
        // it.
        if (text.size() > 4 && text.substr(1, 3) == " = ") {
            palette[text[0]] = read_colour(line, text.substr(4));
            continue;
        }
        if (text == "#" || text.starts_with("# ")) continue;
        // Goes before the width is measured, so ".XX. X..X" is 8 wide.
        std::erase(text, ' ');
        if (text.empty()) continue;

        // Only the first row sets the width; later ones must match it, which keeps the pixel count
        // at width times height.
        if (image.height++ == 0) image.width = static_cast<int>(text.size());
        if (std::ssize(text) != image.width)
            line.fail("the first row is " + std::to_string(image.width) + " wide; this is not");
        for (char c : text) {
            if (!palette.contains(c)) line.fail(std::string("'") + c + "' is not in the palette");
            image.pixels.push_back(palette[c]);
        }
    }
    if (image.pixels.empty()) throw Error(file, "has no rows");
    return image;
}

}  // namespace baker
