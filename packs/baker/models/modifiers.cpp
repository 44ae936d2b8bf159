// What each modifying group does to its contents.
#include "packs/baker/models/modifiers.h"

#include <algorithm>

#include "packs/baker/models/rock.h"
#include "packs/baker/models/shapes.h"

namespace baker {
namespace {

// Finds the function for a group's opening line and applies it to the group's finished faces. The
// same opening line is passed in again at that point, and each function reads its own arguments
// from it.
double read_share(const Line& line) { return line.integer(1, 0, 100) / 100.0; }

Mesh move(Mesh mesh, const Line& line) { return moved(mesh, read_point(line, 1)); }
Mesh scale(Mesh mesh, const Line& line) { return scaled(mesh, read_point(line, 1)); }
Mesh turn(Mesh mesh, const Line& line) { return turned(mesh, read_axis(line, line.word(1)), line.real(2)); }
Mesh shade(Mesh mesh, const Line& line) { return shaded(mesh, read_point(line, 2), read_share(line)); }
Mesh mottle(Mesh mesh, const Line& line) { return mottled(mesh, read_share(line)); }

// Faces are kept whole or dropped, never cut: with a range of 0 to 10, a face with corners at -5
// and 3 stays. Both ends of the range count as inside.
Mesh keep(Mesh mesh, const Line& line) {
    const int axis = read_axis(line, line.word(1));
    std::erase_if(mesh, [&](const Face& face) {
        return std::ranges::none_of(face.corners, [&](const Point& corner) {
            return corner[axis] >= line.real(2) && corner[axis] <= line.real(3);
        });
    });
    return mesh;
}

Mesh mirror(Mesh mesh, const Line& line) {
    const int axis = read_axis(line, line.word(1));
    Point flip = {1, 1, 1}, offset = {};
    flip[axis] = -1;
    // Flipping is about 0, so the image is then moved by twice AT: with AT 5, a point at 3 goes to
    // -3 and on to 7.
    if (line.words.size() > 2) offset[axis] = 2 * line.real(2);
    append(mesh, moved(scaled(mesh, flip), offset));
    return mesh;
}

Mesh copies(Mesh copy, const Line& line) {
    const int count = line.integer(1, 1, MOST_FACES);
    Mesh mesh;
    for (int i = 0; i < count; ++i) {
        append(mesh, copy);
        // Each copy is made from the one before, so the first stays in place and offsets add up. A
        // ring of 4 turns by 90 degrees each time.
        copy = line.word(0) == "ring" ? turned(copy, read_axis(line, line.word(2)), 360.0 / count)
                                      : moved(copy, read_point(line, 2));
    }
    return mesh;
}

constexpr struct {
    std::string_view keyword;
    size_t most_arguments;
    Modifier modify;
} MODIFIERS[] = {
    {"move", 3, move},     {"scale", 3, scale},   {"turn", 2, turn},
    {"mirror", 2, mirror}, {"repeat", 4, copies}, {"ring", 2, copies},
    {"keep", 3, keep},     {"shade", 4, shade},   {"mottle", 1, mottle},
};

}  // namespace

Modifier find_modifier(const Line& opener) {
    for (const auto& [keyword, most_arguments, modify] : MODIFIERS) {
        if (keyword != opener.word(0)) continue;
        // The keyword counts as a word too: `repeat` may have up to 5. Only the upper limit is
        // fitted to each group.
        opener.expect_words(1, 1 + most_arguments);
        return modify;
    }
    // Null lets the reader report the unknown statement.
    return nullptr;
}

}  // namespace baker
