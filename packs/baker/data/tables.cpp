// Sound tables, plain bytes and the staff roll.
#include "packs/baker/data/tables.h"

#include <algorithm>
#include <climits>

#include "packs/baker/source_text.h"

namespace baker {
namespace {

constexpr size_t SOUND_TABLE_BYTES = 1024;
constexpr size_t RECORD_BYTES = 32;  // the CD tracks take the room of one record, in front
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
    const std::string& name = line.word(2);
    if (name.size() > LONGEST_SOUND_NAME) line.fail("the name is too long");
    const int rate = line.integer(3, 1, 48000);
    const auto bits = static_cast<u8>(line.integer(4, 8, 16));
    const bool gives_byte_rate = line.word(0) == "effect" && line.words.size() > 6;

    Blob record = {1};  // channels
    append_big_endian(record, rate);
    append_big_endian(record, gives_byte_rate ? line.integer(6, 1, INT_MAX) : rate * bits / 8);
    record.insert(record.end(), {static_cast<u8>(bits / 8), bits, 0});
    append_big_endian(record, line.integer(5, 1, INT_MAX));
    record.insert(record.end(), name.begin(), name.end());
    return record;
}

void fill_sound_table(Blob& table, const Path& source) {
    for (const Line& line : read_sound_records(source)) {
        int record = 0;
        if (line.word(0) == "music") {
            record = line.integer(1, 0, MUSIC_COUNT - 1);
            table[record] = static_cast<u8>(line.integer(6, 0, 99));
        } else if (line.word(0) == "effect") {
            record = FIRST_EFFECT_RECORD + line.integer(1, 0, EFFECT_COUNT - 1);
        } else {
            line.fail("unknown statement '" + line.word(0) + "'");
        }
        const auto start = table.begin() + RECORD_BYTES * (record + 1);
        if (*start != 0) line.fail("this index already has a record");
        std::ranges::copy(sound_record(line), start);
    }
}

}  // namespace

std::vector<Line> read_sound_records(const Path& source) {
    std::vector<Line> records;
    for (const Line& line : read_lines(source)) {
        if (line.word(0) == "include") {
            std::ranges::move(read_sound_records(source.parent_path() / line.word(1)),
                              back_inserter(records));
        } else {
            records.push_back(line);
        }
    }
    return records;
}

Blob bake_sound_table(const Path& source) {
    Blob table(SOUND_TABLE_BYTES);
    fill_sound_table(table, source);
    return table;
}

Blob bake_bytes(const Path& source) {
    Blob blob;
    for (const Line& line : read_lines(source)) {
        for (const std::string& word : line.words) {
            const size_t star = word.find('*');
            const int count =
                star == std::string::npos ? 1 : line.to_integer(word.substr(star + 1), 1, 0xFFFF);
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
        if (blob.size() >= STAFF_BYTES) line.fail("the text outgrows its resource here");
    }
    blob.resize(STAFF_BYTES, STAFF_END_MARK);
    return blob;
}

}  // namespace baker
