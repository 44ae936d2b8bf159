// The sound pack's table: which resource each piece of music and each effect is, and in what format.
#include "core/audio/sound_table.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/data/packs.h"

namespace {

// Reads the sound pack's table: 32 bytes of CD track numbers, then records of 32 bytes each. A
// look-up checks the record's place and format, fetches the resource it names and passes on the
// part that holds samples.
constexpr std::size_t CD_TRACK_TABLE_SIZE = 32;
constexpr std::size_t RIFF_HEADER_SIZE = 44;

// Single bytes need no alignment, so the record has no padding. 00 00 56 22 reads as 22050.
struct BigEndian {
    std::array<u8, 4> bytes;
    u32 value() const { return u32{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3]; }
};

struct SoundEntry {
    u8 channels;
    BigEndian rate;
    BigEndian bytes_per_second;  // not always right, and never needed
    u8 block_align;
    u8 bits;
    u8 extra_size;
    BigEndian length;  // with the header, if the resource is a RIFF file
    std::array<char, 16> name;
};
static_assert(sizeof(SoundEntry) == 32);

bool is_riff(Bytes data) { return data.size() >= 4 && std::memcmp(data.data(), "RIFF", 4) == 0; }

}  // namespace

std::optional<platform::Sound> find_sound(int record) {
    const std::size_t offset = CD_TRACK_TABLE_SIZE + record * sizeof(SoundEntry);
    // The sign is tested first, as a negative record would wrap round in the unsigned offset.
    // Record 30 ends at 32 + 31 * 32 = 1024, the table's full size.
    if (record < 0 || offset + sizeof(SoundEntry) > sound_table.size()) return std::nullopt;
    SoundEntry entry;
    std::memcpy(&entry, &sound_table[offset], sizeof entry);

    const platform::SoundFormat format = {
        .channels = entry.channels, .rate = entry.rate.value(), .bits = entry.bits};
    if (!format.playable() || entry.block_align != format.frame_size()) return std::nullopt;

    // A name of 16 characters has no terminator, and then the whole array is taken.
    const std::string_view name(entry.name.begin(), std::ranges::find(entry.name, '\0'));
    const Bytes data = find_pack_resource(sound_pack_module, name, RESOURCE_WAVE);
    const std::size_t start = is_riff(data) ? RIFF_HEADER_SIZE : 0;
    const std::size_t end = std::min<std::size_t>(entry.length.value(), data.size());
    // Also catches a missing resource, where both are 0.
    if (end <= start) return std::nullopt;
    return platform::Sound{format, data.subspan(start, end - start)};
}

int cd_track_of(int music) { return sound_table.empty() ? 0 : sound_table[music]; }
