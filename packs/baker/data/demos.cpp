// Turns recorded games into the game's replay blocks.
#include "packs/baker/data/demos.h"

#include <climits>
#include <cmath>
#include <map>

#include "packs/baker/source_text.h"

namespace baker {
namespace {

// Fills a fixed row of replay blocks from text files, one file to a slot. bake_demos takes the
// slot from a file's first line, read_block expands the rest into a header and then one word of
// held keys for each tick, and the words are stored from the slot's offset on. Slots without a
// file, and the space after a recording's last tick, stay zero.
constexpr int SLOT_COUNT = 12;
constexpr int BLOCK_WORDS = 21600;
constexpr int HEADER_WORDS = 16;
constexpr double DIFFICULTY_SCALE = 10000;

enum HeaderWord { SEED, SEED_COPY, DIFFICULTY, OPTION_E };

// Word 0 is the tick count, so keys start at word 1. Their bits are combined: `right a` gives
// 0x11, and a line without keys gives 0.
u32 read_keys(const Line& line) {
    static const std::map<std::string, u32> KEYS = {{"right", 0x1},  {"left", 0x2}, {"up", 0x4},
                                                    {"down", 0x8},   {"a", 0x10},   {"b", 0x20},
                                                    {"abort", 0x40}, {"c", 0x400},  {"d", 0x800}};
    u32 held = 0;
    for (const std::string& key : std::span(line.words).subspan(1)) {
        if (!KEYS.contains(key)) line.fail("unknown key '" + key + "'");
        held |= KEYS.at(key);
    }
    return held;
}

std::vector<u32> read_block(std::span<const Line> lines) {
    std::vector<u32> words(HEADER_WORDS);
    for (const Line& line : lines) {
        if (line.word(0) == "seed") {
            words[SEED] = words[SEED_COPY] = line.integer(1, 0, INT_MAX);
        } else if (line.word(0) == "difficulty") {
            words[DIFFICULTY] = static_cast<u32>(std::lround(line.real(1) * DIFFICULTY_SCALE));
        } else if (line.word(0) == "option_e") {
            words[OPTION_E] = line.integer(1, 0, 1);
        } else {
            // `30 right` appends 30 words of 0x1. Header statements write to fixed places instead,
            // so they may stand before, between or after such lines.
            words.insert(words.end(), line.integer(0, 1, BLOCK_WORDS), read_keys(line));
            // The header counts too, which leaves 21584 ticks.
            if (words.size() > BLOCK_WORDS) line.fail("the demo outgrows its slot here");
        }
    }
    return words;
}

}  // namespace

Blob bake_demos(const Path& folder) {
    Blob blob(SLOT_COUNT * BLOCK_WORDS * sizeof(u32));
    std::set<int> taken;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const Path& file = entry.path();
        if (file.extension() != ".demo") continue;
        const std::vector<Line> lines = read_lines(file);
        if (lines.empty() || lines[0].word(0) != "slot") throw Error(file, "must begin with a 'slot' line");
        const int slot = lines[0].integer(1, 0, SLOT_COUNT - 1);
        // A directory is listed in no fixed order, so if two files could share a slot, the one
        // that won would be a matter of chance.
        if (!taken.insert(slot).second) lines[0].fail("another demo has this slot");

        size_t index = slot * BLOCK_WORDS;
        for (u32 word : read_block(std::span(lines).subspan(1))) put_u32(blob, sizeof(u32) * index++, word);
    }
    return blob;
}

}  // namespace baker
