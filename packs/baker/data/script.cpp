// Turns a timeline into a stage script.
#include "packs/baker/data/script.h"

#include "packs/baker/data/script_commands.h"
#include "packs/baker/source_text.h"

namespace baker {
namespace {

// Builds a stage script as an array of bytes, one command to a step, with 0 where nothing is set.
// The stage and length must come first: the stage decides which command names are valid, and the
// length sizes the array. The remaining lines reach the array through put, either directly or by
// way of add_block, so both forms get the same checks for range and for steps used twice.
constexpr u8 END_MARK = 0xFF;
constexpr u8 WAIT_MARK = 0x80;  // holds a block until its enemies are gone
constexpr int BLOCK_BYTES = 32;
constexpr int BLOCK_END_MARK_AT = 30;

struct Script {
    int stage = 0;
    Blob bytes;
    std::map<int, int> line_of_step;
    int next_block = 0;

    u8 command(const Line& line, const std::string& name) const {
        const CommandNames* names = command_names(stage);
        if (!names || !names->contains(name))
            line.fail("stage " + std::to_string(stage) + " has no command '" + name + "'");
        return names->at(name);
    }

    void put(const Line& line, int step, u8 value) {
        // The last byte is kept for the end mark: a length of 100 leaves steps 0 to 98.
        if (step + 1 >= std::ssize(bytes))
            line.fail("step " + std::to_string(step) + " is past the script's end");
        // emplace leaves an existing entry alone, so `earlier` gives the line that took the step
        // first.
        const auto [earlier, is_free] = line_of_step.emplace(step, line.number);
        if (!is_free)
            line.fail("step " + std::to_string(step) + " is taken by line " +
                      std::to_string(earlier->second));
        bytes[step] = value;
    }

    void add_block(const Line& line) {
        int step = next_block;
        // A rest is put as 0 instead of being skipped, so it claims its step as well.
        for (const std::string& name : std::span(line.words).subspan(1))
            put(line, step++, name == "-" ? 0 : command(line, name));
        // Up to 29 entries fit: the wait mark then lands on the block's byte 29, just before the
        // end mark on byte 30.
        if (step >= next_block + BLOCK_END_MARK_AT) line.fail("the block is too long");
        put(line, step, WAIT_MARK);
        put(line, next_block + BLOCK_END_MARK_AT, END_MARK);
        next_block += BLOCK_BYTES;
    }
};

}  // namespace

Blob bake_script(const Path& source) {
    const std::vector<Line> lines = read_lines(source);
    if (lines.size() < 2 || lines[0].word(0) != "stage" || lines[1].word(0) != "length") {
        throw Error(source, "must begin with a 'stage' line and a 'length' line");
    }
    Script script{.stage = lines[0].integer(1, 0, 8), .bytes = Blob(lines[1].integer(1, 1, 0xFFFF))};
    script.bytes.back() = END_MARK;
    for (const Line& line : std::span(lines).subspan(2)) {
        if (line.word(0) == "block") {
            script.add_block(line);
        } else {
            line.expect_words(2);
            script.put(line, line.integer(0, 0, 0xFFFF), script.command(line, line.word(1)));
        }
    }
    return script.bytes;
}

}  // namespace baker
