// Splits text sources into lines and words.
#include "packs/baker/source_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace baker {
namespace {

// Turns text files into numbered lines of words, and words into numbers. `read_raw_lines` feeds
// `read_lines`, which cuts comments and drops empty lines, and `Inclusion` splices included files
// in on top of that. Refusals go through `Line::fail`, which throws an Error headed by the file
// and line number that the `Line` carries.
template <typename Number, typename... Base>
bool parse_whole(std::string_view text, Number& value, Base... base) {
    // `from_chars` takes a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    // The whole word must be used up: `12px` stops at the `p` and is refused.
    return result.ec == std::errc() && result.ptr == end;
}

struct Inclusion {
    static constexpr int DEEPEST = 8;

    std::vector<Line> lines;
    std::set<Path> files;

    explicit Inclusion(const Path& file) { add(file, 0); }

    void add(const Path& file, int depth) {
        // The set only records files and does not stop repeats: a file included twice gives its
        // lines twice. Loops are ended by the depth limit.
        files.insert(file);
        for (const Line& line : read_lines(file)) {
            if (line.word(0) != "include") {
                // The line keeps its own file and number, so a later complaint points into the
                // included file.
                lines.push_back(line);
                continue;
            }
            line.expect_words(2);
            const Path included = file.parent_path() / line.word(1);
            if (!is_regular_file(included)) line.fail("there is no " + line.word(1));
            if (depth == DEEPEST) line.fail("this file includes itself");
            add(included, depth + 1);
        }
    }
};

}  // namespace

void Line::fail(const std::string& what) const {
    throw Error(file.string() + ":" + std::to_string(number) + ": " + what);
}

void Line::expect_words(size_t count) const {
    if (words.size() == count) return;
    fail("expected " + std::to_string(count) + " words, found " + std::to_string(words.size()));
}

void Line::expect_words(size_t fewest, size_t most) const {
    // A count within the range is clamped to itself and passes. Otherwise the nearer bound is
    // reported: for 2 to 4 words, finding 6 gives "expected 4 words, found 6".
    expect_words(std::clamp(words.size(), fewest, most));
}

const std::string& Line::word(size_t index) const {
    if (index >= words.size()) fail("the line ends too soon");
    return words[index];
}

double Line::to_real(const std::string& text) const {
    double value = 0;
    // `from_chars` also reads `inf` and `nan`, hence the second test.
    if (!parse_whole(text, value) || !std::isfinite(value)) fail("'" + text + "' is not a number");
    return value;
}

int Line::to_integer(const std::string& text, int low, int high) const {
    const bool is_hex = text.starts_with("0x");
    int value = 0;
    // `0x1F` is read as `1F` in base 16, giving 31. A number too big for an int already fails in
    // the parsing.
    if (!parse_whole(text.substr(is_hex ? 2 : 0), value, is_hex ? 16 : 10) || value < low || value > high) {
        fail("'" + text + "' is not a whole number from " + std::to_string(low) + " to " +
             std::to_string(high));
    }
    return value;
}

u32 Line::to_hex(const std::string& text, size_t digits) const {
    u32 value = 0;
    // The length must match exactly, so leading zeros are needed: 255 in four digits is `00FF`.
    if (text.size() != digits || !parse_whole(text, value, 16)) {
        fail("'" + text + "' is not " + std::to_string(digits) + " hexadecimal digits");
    }
    return value;
}

std::vector<std::string> read_raw_lines(const Path& file) {
    std::vector<std::string> lines;
    std::istringstream text(read_text(file));
    for (std::string line; std::getline(text, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<Line> read_lines(const Path& file) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& raw : read_raw_lines(file)) {
        // Counted before empty lines are dropped, so the numbers match those of an editor.
        Line line{.file = file, .number = ++number};
        // Without a `#`, `find` returns npos and `substr` keeps the whole line.
        std::istringstream words(raw.substr(0, raw.find('#')));
        for (std::string word; words >> word;) line.words.push_back(word);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<Line> read_lines_with_includes(const Path& file) { return Inclusion(file).lines; }

std::set<Path> files_included_by(const Path& file) { return Inclusion(file).files; }

}  // namespace baker
