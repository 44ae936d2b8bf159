// Gathers baked resources into an archive.
#include "packs/baker/pack/pack.h"

#include <algorithm>
#include <climits>

#include "packs/baker/pack/archive.h"
#include "packs/baker/pack/bitmap.h"
#include "packs/baker/pictures/png_file.h"
#include "packs/baker/source_text.h"

namespace baker {
namespace {

// Turns each line of a list into an archive entry named TYPE/NAME. load_baked finds the baked file
// and converts it, load_resource checks its size, and bake_pack collects the entries in list
// order. The archive is written only after every line has passed, so a bad line leaves an earlier
// output untouched.
Picture read_picture(const Path& file) {
    const Image image = read_png(file);
    Picture picture(image.width, image.height);
    std::ranges::transform(image.pixels, picture.pixels.begin(), to_rgba);
    return picture;
}

// The build leaves each kind of resource in a folder of its own: see baked_file in packs/resources.cmake.
Blob load_baked(const std::string& type, const Path& source, size_t size, const Path& baked) {
    // Folder and extension fall away: a BITMAP from art/ship.sheet is read from pictures/ship.png.
    const std::string stem = source.stem();
    // The size shapes only bitmaps, where it selects the format; for the other types it is just
    // checked afterwards.
    if (type == "BITMAP") return to_bitmap(read_picture(baked / "pictures" / (stem + ".png")), size);
    if (type == "ICON") return to_raw_rgba(read_picture(baked / "pictures" / (stem + ".png")));
    if (type == "WAVE") return read_file(baked / "sounds" / (stem + ".raw"));
    return read_file(baked / "data" / (stem + ".bin"));
}

ArchiveEntry load_resource(const Line& line, const Path& baked) {
    line.expect_words(4);
    const std::string &type = line.word(0), &name = line.word(1), &source = line.word(3);
    const bool is_limit = line.word(2).starts_with("<=");
    // Drops the two characters of a limit's sign before parsing, so <=500 gives 500.
    const size_t size = line.to_integer(line.word(2).substr(is_limit ? 2 : 0), 1, INT_MAX);

    Blob bytes;
    try {
        bytes = load_baked(type, source, size, baked);
    } catch (const Error& error) {
        line.fail(source + ": " + error.what());
    }
    // For a result of 60 bytes, <=100 passes and a plain 100 fails.
    if (is_limit ? bytes.size() > size : bytes.size() != size) {
        line.fail(source + " makes " + std::to_string(bytes.size()) + " bytes; wanted " + line.word(2));
    }
    return {type + "/" + name, std::move(bytes)};
}

}  // namespace

void bake_pack(const Path& list, const Path& baked, const Path& output) {
    std::vector<ArchiveEntry> entries;
    for (const Line& line : read_lines(list)) entries.push_back(load_resource(line, baked));
    write_archive(output, entries);
}

}  // namespace baker
