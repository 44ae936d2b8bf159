// The shape that the text sources share: words on numbered lines, with `#` starting a comment.
#pragma once

#include <string>
#include <vector>

#include "packs/baker/files.h"

namespace baker {

// One line of a source. Every accessor refuses a missing or unfit word, naming the file and the line.
struct Line {
    Path file;
    int number = 0;
    std::vector<std::string> words;

    [[noreturn]] void fail(const std::string& what) const;
    void expect_words(size_t count) const;
    void expect_words(size_t fewest, size_t most) const;

    const std::string& word(size_t index) const;
    double real(size_t index) const { return to_real(word(index)); }
    int integer(size_t index, int low, int high) const { return to_integer(word(index), low, high); }

    double to_real(const std::string& text) const;
    int to_integer(const std::string& text, int low, int high) const;  // decimal, or hexadecimal after 0x
    u32 to_hex(const std::string& text, size_t digits) const;
};

// The lines of a file that hold at least one word.
std::vector<Line> read_lines(const Path& file);

// The same, with the lines of another file in place of each `include FILE`, found from the includer's folder.
std::vector<Line> read_lines_with_includes(const Path& file);

// The file and all that it includes.
std::set<Path> files_included_by(const Path& file);

// Every line of a file as it stands, for the sources in which spaces or `#` are content.
std::vector<std::string> read_raw_lines(const Path& file);

}  // namespace baker
