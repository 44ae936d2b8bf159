// Walks a model's nested groups, and keeps the names that it defines.
#include "packs/baker/models/reader.h"

#include <map>

#include "packs/baker/models/modifiers.h"
#include "packs/baker/models/shapes.h"

namespace baker {
namespace {

// Turns the lines of a model into one mesh by recursive descent. Each group reads its statements
// until its `end`, calling itself for the groups inside, and passes the finished faces outward
// through its modifier. The position in the lines, the colour names and the defined parts are
// shared by all levels, while vertices and the current colour belong to one group.
constexpr u16 GREY = 0x8410;

u16 to_rgb565(u32 rgb) {
    // Keeps the top 5, 6 and 5 bits: FF8000 becomes 0xFC00. plain_colour stops a named colour from
    // turning into a recolour slot by accident.
    return plain_colour((rgb >> 8 & 0xF800) | (rgb >> 5 & 0x07E0) | (rgb >> 3 & 0x001F));
}

template <typename Value>
const Value& look_up(const std::map<std::string, Value>& names, const Line& line) {
    line.expect_words(2);
    if (!names.contains(line.word(1))) line.fail("'" + line.word(1) + "' has not been defined");
    return names.at(line.word(1));
}

class ModelReader {
public:
    explicit ModelReader(const Path& source) : lines(read_lines_with_includes(source)) {}

    Model read() {
        model.mesh = read_group(nullptr, GREY);
        return model;
    }

private:
    Model model;
    // The list does not change after construction, so pointers to its lines stay valid while
    // groups nest.
    std::vector<Line> lines;
    size_t position = 0;
    // The slots are put in directly, because to_rgb565 would replace them with grey.
    std::map<std::string, u16> colours = {
        {"slot_0001", RECOLOUR_SLOTS[0]}, {"slot_0020", RECOLOUR_SLOTS[1]}, {"slot_0800", RECOLOUR_SLOTS[2]}};
    std::map<std::string, Mesh> parts;

    // Null at the group's end. Applies `use` lines on the way.
    const Line* next_line(const Line* opener, u16& colour) {
        while (position < lines.size()) {
            const Line& line = lines[position++];
            // A stray `end` outside any group is returned like a statement, and read_shape then
            // refuses it as unknown.
            if (line.word(0) == "end" && opener) return nullptr;
            if (line.word(0) != "use") return &line;
            // This changes the calling group's own copy of the colour, which is why a `use` ends
            // with its group.
            colour = look_up(colours, line);
        }
        // Blames the line that opened the group, as the end of the file would not show which one
        // was left open.
        if (opener) opener->fail("this '" + opener->word(0) + "' has no end");
        return nullptr;
    }

    // The statements up to the `end` that closes `opener`, or to the end of the file without one.
    Mesh read_group(const Line* opener, u16 colour) {
        Mesh mesh;
        // A new list for each group, so face indices cannot reach the vertices of the group around
        // it.
        Outline vertices;
        while (const Line* line = next_line(opener, colour)) {
            if (line->word(0) == "v") {
                line->expect_words(4);
                vertices.push_back(read_point(*line, 1));
            } else if (line->word(0) == "f") {
                add_face(mesh, read_face(*line, vertices), colour);
            } else if (!read_setting(*line, colour)) {
                append(mesh, read_shape(*line, colour));
            }
        }
        return mesh;
    }

    // The same for a group that holds nothing but lines of one `keyword`.
    std::vector<Row> read_rows(const Line& opener, const std::string& keyword, u16& colour) {
        std::vector<Row> rows;
        while (const Line* line = next_line(&opener, colour)) {
            if (line->word(0) != keyword) line->fail("a " + opener.word(0) + " holds only " + keyword + "s");
            // Stores the colour in force at this line, since a later `use` may change it.
            rows.push_back({*line, colour});
        }
        return rows;
    }

    // Handles statements that add no faces, and returns false to leave the rest to read_shape.
    bool read_setting(const Line& line, u16 colour) {
        const std::string& keyword = line.word(0);
        if (keyword == "unit") {
            model.unit = line.real(1);
        } else if (keyword == "colour") {
            colours[line.word(1)] = to_rgb565(line.to_hex(line.word(2), 6));
        } else if (keyword == "define") {
            // The part is read in full before its name is entered, so it cannot place itself. Its
            // faces already have their colours, and a `use` before `place` does not change them.
            parts[line.word(1)] = read_group(&line, colour);
        } else {
            return false;
        }
        return true;
    }

    Mesh read_shape(const Line& line, u16 colour) {
        const std::string& keyword = line.word(0);
        if (keyword == "place") return look_up(parts, line);
        if (keyword == "box") return read_box(line, colour);
        if (keyword == "plate") return read_plate(line, colour);
        if (keyword == "loft") {
            // Has to be a statement of its own: read_rows changes `colour`, and the order in which
            // a call's arguments are evaluated is not fixed.
            const std::vector<Row> sections = read_rows(line, "section", colour);
            return read_loft(line, sections, colour);  // a `use` after the last section colours the lid
        }
        if (keyword == "cliff") return read_cliff(line, read_rows(line, "ledge", colour));
        // The opening line is checked before the contents are read. The inner groups are finished
        // first, so the innermost modifier applies first.
        if (const Modifier modify = find_modifier(line)) return modify(read_group(&line, colour), line);
        line.fail("unknown statement '" + keyword + "'");
    }
};

}  // namespace

Model read_model(const Path& source) { return ModelReader(source).read(); }

}  // namespace baker
