// Reads a model's text and writes the game's face records.
#include "packs/baker/models/model.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "packs/baker/models/mesh.h"
#include "packs/baker/models/rock.h"
#include "packs/baker/source_text.h"

namespace baker {
namespace {

constexpr size_t HEADER_BYTES = 128;
constexpr size_t FACE_COUNT_OFFSET = 8;
constexpr size_t FACE_BYTES = 64;
constexpr int MOST_FACES = 1800;  // all that one frame can draw
constexpr u16 GREY = 0x8410;

constexpr int DEEPEST_INCLUDE = 8;

u16 to_rgb565(u32 rgb) {
    return plain_colour((rgb >> 8 & 0xF800) | (rgb >> 5 & 0x07E0) | (rgb >> 3 & 0x001F));
}

std::vector<Line> read_with_includes(const Path& file, int depth = 0) {
    std::vector<Line> lines;
    for (const Line& line : read_lines(file)) {
        if (line.word(0) != "include") {
            lines.push_back(line);
            continue;
        }
        const Path included = file.parent_path() / line.word(1);
        if (!exists(included)) line.fail("there is no " + line.word(1));
        if (depth == DEEPEST_INCLUDE) line.fail("this file includes itself");
        std::ranges::move(read_with_includes(included, depth + 1), std::back_inserter(lines));
    }
    return lines;
}

double read_share(const Line& line, size_t index) { return line.integer(index, 0, 100) / 100.0; }

Point read_point(const Line& line, size_t first) {
    return {line.real(first), line.real(first + 1), line.real(first + 2)};
}

int read_axis(const Line& line, const std::string& name) {
    if (name != "x" && name != "y" && name != "z") line.fail("'" + name + "' is not x, y or z");
    return name[0] - 'x';
}

bool has_word(const Line& line, const std::string& word) { return std::ranges::count(line.words, word) > 0; }

template <typename Value>
const Value& look_up(const std::map<std::string, Value>& names, const Line& line) {
    if (!names.contains(line.word(1))) line.fail("'" + line.word(1) + "' has not been defined");
    return names.at(line.word(1));
}

Outline read_face(const Line& line, const Outline& vertices) {
    if (line.words.size() != 4) line.expect_words(5);
    const int count = static_cast<int>(vertices.size());
    Outline corners;
    for (size_t i = 1; i < line.words.size(); ++i) {
        const int index = line.integer(i, -count, count);
        if (index == 0) line.fail("vertices count from 1");
        corners.push_back(vertices[index > 0 ? index - 1 : count + index]);
    }
    return corners;
}

Mesh read_box(const Line& line, u16 colour) {
    Point low = read_point(line, 1), high = read_point(line, 4);
    for (int axis = 0; axis < 3; ++axis) {
        if (low[axis] > high[axis]) std::swap(low[axis], high[axis]);
    }
    Mesh sides = box(low, high, colour);
    for (size_t i = 7; i < line.words.size(); ++i) {
        const std::string& side = line.words[i];
        sides[2 * read_axis(line, side.substr(1)) + (side[0] == '+')].corners.clear();
    }
    std::erase_if(sides, [](const Face& face) { return face.corners.empty(); });
    return sides;
}

Outline read_section(const Line& line) {
    Outline outline;
    size_t i = 2;
    do {
        outline.push_back({line.real(i), line.real(i + 1), line.real(1)});
    } while ((i += 2) < line.words.size());
    return outline;
}

Mesh read_plate(const Line& line, u16 colour) {
    const Outline outline = read_section(line);
    if (outline.size() != 2) return cap(outline, colour);
    const Point &a = outline[0], &b = outline[1];
    return cap({a, {b[0], a[1], a[2]}, b, {a[0], b[1], a[2]}}, colour);
}

// Lays a shape that was drawn along z along another axis; the two left over keep their order.
Mesh laid_along(Mesh mesh, const Line& opener) {
    if (has_word(opener, "x")) return turned(turned(std::move(mesh), 0, 90), 2, 90);
    if (has_word(opener, "y")) return scaled(turned(std::move(mesh), 0, 90), {1, -1, 1});
    return mesh;
}

Mesh kept(Mesh mesh, const Line& line) {
    const int axis = read_axis(line, line.word(1));
    std::erase_if(mesh, [&](const Face& face) {
        return std::ranges::none_of(face.corners, [&](const Point& corner) {
            return corner[axis] >= line.real(2) && corner[axis] <= line.real(3);
        });
    });
    return mesh;
}

Mesh join(Outline from, Outline to, bool closed, u16 colour, const Line& line) {
    if (from.size() == 1) from = Outline(to.size(), from[0]);
    if (to.size() == 1) to = Outline(from.size(), to[0]);
    if (from.size() != to.size()) line.fail("the line before has " + std::to_string(from.size()) + " points");
    return band(from, to, closed, colour);
}

class ModelReader {
public:
    double unit = 1;
    int limit = MOST_FACES;

    explicit ModelReader(const Path& source) : lines(read_with_includes(source)) {}

    // The statements up to the `end` that closes `opener`, or to the end of the file without one.
    Mesh read_group(const Line* opener, u16 colour) {
        Mesh mesh;
        Outline vertices;
        while (const Line* line = next_line(opener, colour)) {
            if (line->word(0) == "v") {
                vertices.push_back(read_point(*line, 1));
            } else if (line->word(0) == "f") {
                add_face(mesh, read_face(*line, vertices), colour);
            } else if (!read_setting(*line, colour)) {
                append(mesh, read_shape(*line, colour));
            }
        }
        return mesh;
    }

private:
    std::vector<Line> lines;
    size_t position = 0;
    std::map<std::string, u16> colours = {
        {"slot_0001", RECOLOUR_SLOTS[0]}, {"slot_0020", RECOLOUR_SLOTS[1]}, {"slot_0800", RECOLOUR_SLOTS[2]}};
    std::map<std::string, Mesh> parts;

    // Null at the group's end. Applies `use` lines on the way.
    const Line* next_line(const Line* opener, u16& colour) {
        while (position < lines.size()) {
            const Line& line = lines[position++];
            if (line.word(0) == "end" && opener) return nullptr;
            if (line.word(0) != "use") return &line;
            colour = look_up(colours, line);
        }
        if (opener) opener->fail("this '" + opener->word(0) + "' has no end");
        return nullptr;
    }

    bool read_setting(const Line& line, u16 colour) {
        const std::string& keyword = line.word(0);
        if (keyword == "limit") {
            limit = line.integer(1, 1, MOST_FACES);
        } else if (keyword == "unit") {
            unit = line.real(1);
        } else if (keyword == "colour") {
            colours[line.word(1)] = to_rgb565(line.to_hex(line.word(2), 6));
        } else if (keyword == "define") {
            parts[line.word(1)] = read_group(&line, colour);
        } else {
            return false;
        }
        return true;
    }

    Mesh read_shape(const Line& line, u16 colour) {
        const std::string& keyword = line.word(0);
        if (keyword == "box") return read_box(line, colour);
        if (keyword == "plate") return read_plate(line, colour);
        if (keyword == "place") return look_up(parts, line);
        if (keyword == "loft") return laid_along(read_loft(line, colour), line);
        if (keyword == "grid") return read_grid(line, colour);
        if (keyword == "cliff") return read_cliff(line, colour);
        if (keyword == "keep") return kept(read_group(&line, colour), line);
        if (keyword == "mottle") return mottled(read_group(&line, colour), read_share(line, 1));
        if (keyword == "shade")
            return shaded(read_group(&line, colour), read_point(line, 2), read_share(line, 1));
        if (keyword == "move") return moved(read_group(&line, colour), read_point(line, 1));
        if (keyword == "scale") return scaled(read_group(&line, colour), read_point(line, 1));
        if (keyword == "turn")
            return turned(read_group(&line, colour), read_axis(line, line.word(1)), line.real(2));
        if (keyword == "mirror") return read_mirror(line, colour);
        if (keyword == "repeat" || keyword == "ring") return read_copies(line, colour);
        line.fail("unknown statement '" + keyword + "'");
    }

    Mesh read_mirror(const Line& line, u16 colour) {
        const int axis = read_axis(line, line.word(1));
        Point flip = {1, 1, 1}, offset = {};
        flip[axis] = -1;
        if (line.words.size() > 2) offset[axis] = 2 * line.real(2);
        Mesh mesh = read_group(&line, colour);
        append(mesh, moved(scaled(mesh, flip), offset));
        return mesh;
    }

    Mesh read_copies(const Line& line, u16 colour) {
        const int count = line.integer(1, 1, MOST_FACES);
        Mesh mesh, copy = read_group(&line, colour);
        for (int i = 0; i < count; ++i) {
            append(mesh, copy);
            copy = line.word(0) == "ring" ? turned(copy, read_axis(line, line.word(2)), 360.0 / count)
                                          : moved(copy, read_point(line, 2));
        }
        return mesh;
    }

    Mesh read_loft(const Line& opener, u16 colour) {
        const bool closed = !has_word(opener, "open"), capped = has_word(opener, "capped");
        Mesh mesh;
        Outline last;
        while (const Line* line = next_line(&opener, colour)) {
            if (line->word(0) != "section") line->fail("a loft holds only sections");
            const Outline section = read_section(*line);
            if (!last.empty()) {
                append(mesh, join(last, section, closed, colour, *line));
            } else if (capped) {
                append(mesh, cap({section.rbegin(), section.rend()}, colour));
            }
            last = section;
        }
        if (capped || has_word(opener, "lidded")) append(mesh, cap(last, colour));
        return mesh;
    }

    Mesh read_cliff(const Line& opener, u16 colour) {
        Cliff cliff{.seed = opener.integer(1, 0, 9999),
                    .length = opener.real(2),
                    .steps = opener.integer(3, 1, MOST_FACES)};
        while (const Line* line = next_line(&opener, colour)) {
            if (line->word(0) != "ledge") line->fail("a cliff holds only ledges");
            cliff.ledges.push_back({.y = line->real(1),
                                    .z = line->real(2),
                                    .stray_y = line->real(3),
                                    .stray_z = line->real(4),
                                    .colour = colour});
        }
        return carve(cliff);
    }

    Mesh read_grid(const Line& opener, u16 colour) {
        Mesh mesh;
        Outline last;
        for (double z = opener.real(2); const Line* line = next_line(&opener, colour); z += opener.real(4)) {
            if (line->word(0) != "row") line->fail("a grid holds only rows");
            Outline row;
            for (size_t i = 1; i < line->words.size(); ++i) {
                row.push_back({opener.real(1) + (i - 1) * opener.real(3), line->real(i), z});
            }
            if (!last.empty()) append(mesh, join(last, row, false, colour, *line));
            last = row;
        }
        return mesh;
    }
};

Blob face_records(const Mesh& mesh, double unit) {
    Blob blob(HEADER_BYTES + FACE_BYTES * mesh.size());
    put_u32(blob, FACE_COUNT_OFFSET, static_cast<u32>(mesh.size()));
    size_t record = HEADER_BYTES;
    for (const Face& face : mesh) {
        blob[record] = static_cast<u8>(face.corners.size());
        put_u16(blob, record + 2, face.colour);
        size_t offset = record;
        for (const Point& corner : face.corners) {
            for (double value : corner)
                put_u32(blob, offset += 4, static_cast<u32>(std::lround(value * unit)));
        }
        record += FACE_BYTES;
    }
    return blob;
}

}  // namespace

Blob bake_model(const Path& source) {
    ModelReader reader(source);
    const Mesh mesh = reader.read_group(nullptr, GREY);
    if (mesh.empty() || std::ssize(mesh) > reader.limit) {
        throw Error(source, "has " + std::to_string(mesh.size()) + " faces; it may have 1 to " +
                                std::to_string(reader.limit));
    }
    return face_records(mesh, reader.unit);
}

}  // namespace baker
