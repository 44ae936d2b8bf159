// Reads faces, boxes, plates, lofts and cliffs.
#include "packs/baker/models/shapes.h"

#include <algorithm>

#include "packs/baker/models/rock.h"

namespace baker {
namespace {

// Turns the words of a statement into points and hands them to the mesh and rock generators. Most
// of the work lies in checking the input and bringing it into the order that the generators
// expect, because winding and side order depend on it. Lofts are built along z whatever their
// options say, and are laid along another axis only once they are complete.
bool has_word(const Line& line, const std::string& word) { return std::ranges::count(line.words, word) > 0; }

Outline read_section(const Line& line) {
    Outline outline;
    // Word 1 is the level shared by all points, and pairs follow: `section 5 0 0 10 0` gives (0,
    // 0, 5) and (10, 0, 5).
    size_t i = 2;
    do {
        outline.push_back({line.real(i), line.real(i + 1), line.real(1)});
    } while ((i += 2) < line.words.size());
    return outline;
}

// Lays a shape that was drawn along z along another axis; the two left over keep their order.
Mesh laid_along(Mesh mesh, const Line& opener) {
    // Two quarter turns take a point drawn at (1, 2, 3) to (3, 1, 2).
    if (has_word(opener, "x")) return turned(turned(std::move(mesh), 0, 90), 2, 90);
    // Swapping y and z takes (1, 2, 3) to (1, 3, 2). That is a mirror image, so it goes through
    // scaled(), which restores the winding.
    if (has_word(opener, "y")) return scaled(turned(std::move(mesh), 0, 90), {1, -1, 1});
    return mesh;
}

Mesh join(Outline from, Outline to, bool closed, u16 colour, const Line& line) {
    // A tip is repeated to match the other outline, and the quads that meet there become triangles
    // in add_face.
    if (from.size() == 1) from = Outline(to.size(), from[0]);
    if (to.size() == 1) to = Outline(from.size(), to[0]);
    // band() indexes both outlines by the size of the first, so they have to match.
    if (from.size() != to.size()) line.fail("the line before has " + std::to_string(from.size()) + " points");
    return band(from, to, closed, colour);
}

void check_loft_options(const Line& opener) {
    static const std::set<std::string> OPTIONS = {"open", "capped", "lidded", "x", "y"};
    for (const std::string& option : std::span(opener.words).subspan(1)) {
        // has_word only looks for known words, so a misspelt option would otherwise pass without
        // effect.
        if (!OPTIONS.contains(option)) opener.fail("unknown option '" + option + "'");
    }
}

}  // namespace

Point read_point(const Line& line, size_t first) {
    return {line.real(first), line.real(first + 1), line.real(first + 2)};
}

int read_axis(const Line& line, const std::string& name) {
    if (name != "x" && name != "y" && name != "z") line.fail("'" + name + "' is not x, y or z");
    return name[0] - 'x';
}

Outline read_face(const Line& line, const Outline& vertices) {
    line.expect_words(4, 5);
    const int count = static_cast<int>(vertices.size());
    Outline corners;
    for (size_t i = 1; i < line.words.size(); ++i) {
        // With 4 vertices, 1 gives element 0 and -1 gives element 3. Only vertices listed before
        // the face can be reached.
        const int index = line.integer(i, -count, count);
        // Zero lies inside the range allowed above, but names no vertex.
        if (index == 0) line.fail("vertices count from 1");
        corners.push_back(vertices[index > 0 ? index - 1 : count + index]);
    }
    return corners;
}

Mesh read_box(const Line& line, u16 colour) {
    Point low = read_point(line, 1), high = read_point(line, 4);
    for (int axis = 0; axis < 3; ++axis) {
        // box() needs the low corner first, or its faces would wind the wrong way.
        if (low[axis] > high[axis]) std::swap(low[axis], high[axis]);
    }
    Mesh sides = box(low, high, colour);
    for (size_t i = 7; i < line.words.size(); ++i) {
        const std::string& side = line.words[i];
        if (side[0] != '-' && side[0] != '+') line.fail("'" + side + "' is not a side");
        // Follows the order in which box() adds its sides: +y is 2 * 1 + 1 = 3. The side is only
        // emptied here, as erasing it would shift the indices of those after it.
        sides[2 * read_axis(line, side.substr(1)) + (side[0] == '+')].corners.clear();
    }
    std::erase_if(sides, [](const Face& face) { return face.corners.empty(); });
    return sides;
}

Mesh read_plate(const Line& line, u16 colour) {
    const Outline outline = read_section(line);
    // Two points are opposite corners. From (0, 0) to (4, 2) the rectangle faces +z; from (0, 0)
    // to (4, -2) it faces -z.
    if (outline.size() != 2) return cap(outline, colour);
    const Point &a = outline[0], &b = outline[1];
    return cap({a, {b[0], a[1], a[2]}, b, {a[0], b[1], a[2]}}, colour);
}

Mesh read_loft(const Line& opener, const std::vector<Row>& sections, u16 lid_colour) {
    check_loft_options(opener);
    const bool closed = !has_word(opener, "open"), capped = has_word(opener, "capped");
    Mesh mesh;
    Outline last;
    for (const auto& [line, colour] : sections) {
        const Outline section = read_section(line);
        if (!last.empty()) {
            append(mesh, join(last, section, closed, colour, line));
        } else if (capped) {
            // Reversed, so that the first cap faces away from the sections that follow.
            append(mesh, cap({section.rbegin(), section.rend()}, colour));
        }
        last = section;
    }
    // `last` holds the final section here, or nothing if there were none, and then cap() adds no
    // face.
    if (capped || has_word(opener, "lidded")) append(mesh, cap(last, lid_colour));
    return laid_along(mesh, opener);
}

Mesh read_cliff(const Line& opener, const std::vector<Row>& ledges) {
    opener.expect_words(4);
    // At least one step is required, because the carving divides by the number of steps.
    Cliff cliff{.seed = opener.integer(1, 0, 9999),
                .length = opener.real(2),
                .steps = opener.integer(3, 1, MOST_FACES)};
    for (const auto& [line, colour] : ledges) {
        line.expect_words(5);
        // The colour belongs to the rock between the ledge before and this one, so the first
        // ledge's colour is not seen. A cliff with fewer than two ledges has no faces.
        cliff.ledges.push_back({.y = line.real(1),
                                .z = line.real(2),
                                .stray_y = line.real(3),
                                .stray_z = line.real(4),
                                .colour = colour});
    }
    return carve(cliff);
}

}  // namespace baker
