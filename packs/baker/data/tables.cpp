// Sound tables, plain bytes and the staff roll.
#include "packs/baker/data/tables.h"

#include <algorithm>
#include <climits>

#include "packs/baker/source_text.h"

namespace baker {
namespace {

// Each of these functions turns one text source into the bytes of one resource and stops at the
// line that breaks a limit. The sound table and the staff roll have a fixed size and are filled up
// to it, while plain bytes take whatever length their source gives. The functions share no state,
// so each can be changed without regard to the others.
constexpr size_t SOUND_TABLE_BYTES = 1024;
constexpr size_t RECORD_BYTES = 32;  // the CD tracks take the room of one record, in front
// A record has 16 bytes of numbers before its name, so 15 letters fill 31 of the 32 and leave a
// zero after the name.
constexpr size_t LONGEST_SOUND_NAME = 15;
constexpr int MUSIC_COUNT = 13;
constexpr int EFFECT_COUNT = 15;
constexpr int FIRST_EFFECT_RECORD = 16;

constexpr size_t STAFF_COLUMNS = 32;
constexpr size_t STAFF_BYTES = 1224;
constexpr u8 STAFF_END_MARK = 0xFF;

void append_big_endian(Blob& blob, u32 value) {
    for (int shift : {24, 16, 8, 0}) blob.push_back(static_cast<u8>(value >> shift));
}

Blob sound_record(const Line& line) {
    const std::string& name = line.word(SOUND_NAME);
    if (name.size() > LONGEST_SOUND_NAME) line.fail("the name is too long");
    const int rate = line.integer(SOUND_RATE, 1, 48000);
    const auto bits = static_cast<u8>(line.integer(SOUND_BITS, 8, 16));
    // The range above still lets 9 to 15 through.
    if (bits != 8 && bits != 16) line.fail("a sample has 8 or 16 bits");
    // Column 6 is the CD track in a music line and the byte rate in an effect line, so the keyword
    // has to be checked as well as the word count.
    const bool gives_byte_rate = line.word(0) == "effect" && line.words.size() > SOUND_BYTE_RATE;

    Blob record = {1};  // channels
    append_big_endian(record, rate);
    // Without a rate of its own, 22050 samples of 16 bits give 22050 * 16 / 8 = 44100 bytes a
    // second.
    append_big_endian(record, gives_byte_rate ? line.integer(SOUND_BYTE_RATE, 1, INT_MAX) : rate * bits / 8);
    record.insert(record.end(), {static_cast<u8>(bits / 8), bits, 0});
    append_big_endian(record, line.integer(SOUND_LENGTH, 1, INT_MAX));
    record.insert(record.end(), name.begin(), name.end());
    return record;
}

}  // namespace

Blob bake_sound_table(const Path& source) {
    Blob table(SOUND_TABLE_BYTES);
    for (const Line& line : read_lines_with_includes(source)) {
        int record = 0;
        if (line.word(0) == "music") {
            record = line.integer(SOUND_INDEX, 0, MUSIC_COUNT - 1);
            table[record] = static_cast<u8>(line.integer(SOUND_CD_TRACK, 0, 99));
        } else if (line.word(0) == "effect") {
            record = FIRST_EFFECT_RECORD + line.integer(SOUND_INDEX, 0, EFFECT_COUNT - 1);
        } else {
            line.fail("unknown statement '" + line.word(0) + "'");
        }
        // The + 1 skips the CD tracks: effect 2 is record 18 and starts at 32 * 19 = 608. The last
        // effect, record 30, ends exactly at 1024.
        const auto start = table.begin() + RECORD_BYTES * (record + 1);
        // A written record starts with its channel count of 1, so a first byte other than zero
        // means that the slot is taken.
        if (*start != 0) line.fail("this index already has a record");
        std::ranges::copy(sound_record(line), start);
    }
    return table;
}

Blob bake_bytes(const Path& source) {
    Blob blob;
    for (const Line& line : read_lines(source)) {
        for (const std::string& word : line.words) {
            const size_t star = word.find('*');
            const int count =
                star == std::string::npos ? 1 : line.to_integer(word.substr(star + 1), 1, 0xFFFF);
            // `255*3` gives three bytes of 255. Without a star, substr takes the whole word.
            blob.insert(blob.end(), count, static_cast<u8>(line.to_integer(word.substr(0, star), 0, 0xFF)));
        }
    }
    return blob;
}

Blob bake_staff_text(const Path& source) {
    Blob blob;
    Line line{.file = source};
    for (const std::string& text : read_raw_lines(source)) {
        ++line.number;
        if (text.size() > STAFF_COLUMNS) line.fail("the line is wider than the screen");
        if (std::ranges::any_of(text, [](u8 c) { return c < ' ' || c > 127; }))
            line.fail("the font has only ASCII");
        blob.insert(blob.end(), text.begin(), text.end());
        blob.insert(blob.end(), {'\r', '\n'});
        // Stopping at equality too keeps room for at least one end mark after the text.
        if (blob.size() >= STAFF_BYTES) line.fail("the text outgrows its resource here");
    }
    // The text is shorter than this by now, so the resize can only add end marks and never cuts.
    blob.resize(STAFF_BYTES, STAFF_END_MARK);
    return blob;
}

}  // namespace baker
