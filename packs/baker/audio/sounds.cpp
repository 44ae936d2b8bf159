// Looks a sound up in the sound table and bakes it to fit.
#include "packs/baker/audio/sounds.h"

#include <algorithm>
#include <climits>

#include "packs/baker/audio/effect.h"
#include "packs/baker/audio/music.h"
#include "packs/baker/data/tables.h"
#include "packs/baker/source_text.h"

namespace baker {
namespace {

constexpr int ENDING_MUSIC = 12;  // the one track that the game does not loop

Line record_for(const Path& source, const Path& table) {
    for (const Line& line : read_lines_with_includes(table)) {
        if (line.word(SOUND_NAME) == source.stem()) return line;
    }
    throw Error(source, "has no record in " + table.string());
}

Path scratch_beside(const Path& output) {
    if (output.has_parent_path()) create_directories(output.parent_path());
    return Path(output).replace_extension(".draft");
}

}  // namespace

void bake_music(const Path& score, const Path& table, size_t size, const Path& sound_font,
                const Path& output) {
    const Line record = record_for(score, table);
    if (record.word(SOUND_BITS) != "8") record.fail("music has 8 bits");
    const TrackShape shape = {.rate = record.integer(SOUND_RATE, 1, INT_MAX),
                              .length = std::min<size_t>(size, record.integer(SOUND_LENGTH, 1, INT_MAX)),
                              .loops = record.integer(SOUND_INDEX, 0, INT_MAX) != ENDING_MUSIC};
    Blob track = render_track(score, sound_font, shape, scratch_beside(output));
    // Room beyond the loop is never played; it holds the start of another lap.
    while (track.size() < size) track.push_back(track[track.size() - shape.length]);
    write_file(output, track);
}

void bake_effect(const Path& recipe, const Path& table, size_t size, const Path& output) {
    const Line record = record_for(recipe, table);
    const EffectShape shape = {.rate = record.integer(SOUND_RATE, 1, INT_MAX),
                               .bits = record.integer(SOUND_BITS, 8, 16),
                               .size = size};
    write_file(output, render_effect(recipe, shape, scratch_beside(output)));
}

}  // namespace baker
