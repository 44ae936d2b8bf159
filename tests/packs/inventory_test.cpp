// What the built packs hold, read back through libzip.
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/data/packs.h"
#include "packs/baker/files.h"
#include "packs/baker/process.h"

namespace {

using baker::Blob;
using Contents = std::map<std::string, Blob>;
using Sizes = std::map<std::string, size_t>;

// Opens the two built packs and the game's built-in archive with libzip and compares their
// contents with lists kept here. An archive becomes a map from entry name to bytes, which the
// tests reduce to sizes or read at fixed offsets. The sound table is decoded record by record and
// checked against the sounds stored beside it, and two follower paths are flown step by step. Most
// sizes are exact, so a changed asset needs its numbers changed here too.
const baker::Path GRAPHICS_PACK = GAME_DIR "/cv_dat00.GRF";
const baker::Path MUSIC_PACK = GAME_DIR "/cv_dat0m.ERF";

// Expected in both packs. WAVE_DUMMY serves as a silent piece of music, so it is not among the
// effects of the sound table.
const Sizes EFFECTS = {
    {"WAVE/WAVE_SHOT0", 4878},   {"WAVE/WAVE_SHOT1", 9114},  {"WAVE/WAVE_SHOT2", 13686},
    {"WAVE/WAVE_SHOT3", 5256},   {"WAVE/WAVE_EXP", 7852},    {"WAVE/WAVE_MG0", 2494},
    {"WAVE/WAVE_MG1", 2394},     {"WAVE/WAVE_MG2", 2364},    {"WAVE/WAVE_BEAM", 33980},
    {"WAVE/WAVE_MECHA", 102240}, {"WAVE/WAVE_TDOWN", 52048}, {"WAVE/WAVE_OUT", 128160},
    {"WAVE/WAVE_FIRE", 45712},   {"WAVE/WAVE_EXP2", 56364},  {"WAVE/WAVE_EXP3", 141356},
    {"WAVE/WAVE_DUMMY", 32},
};

Contents unzip(Bytes bytes) {
    Contents contents;
    // The 0 leaves the buffer with the caller, so `bytes` must live until the archive is
    // discarded. ZIP_CHECKCONS adds libzip's stricter consistency checks on opening.
    zip_t* zip = zip_open_from_source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr),
                                      ZIP_CHECKCONS, nullptr);
    if (!zip) throw std::runtime_error("not a sound archive");
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t entry;
        zip_stat_index(zip, i, 0, &entry);
        Blob& blob = contents[entry.name] = Blob(entry.size);
        zip_file_t* file = zip_fopen_index(zip, i, 0);
        // zip_fread gives -1 on an error and a smaller count on a short entry, hence the signed
        // size to compare with.
        EXPECT_EQ(zip_fread(file, blob.data(), blob.size()), std::ssize(blob)) << entry.name;
        zip_fclose(file);
    }
    zip_discard(zip);
    return contents;
}

// The file's bytes are a temporary that lasts until unzip returns, which is long enough because
// the contents are copies.
Contents open_pack(const baker::Path& file) { return unzip(baker::read_file(file)); }

Sizes sizes_of(const Contents& contents) {
    Sizes sizes;
    for (const auto& [name, bytes] : contents) sizes[name] = bytes.size();
    return sizes;
}

// Checks no bounds: offset + count must not pass the end of the blob.
Blob slice(const Blob& blob, size_t offset, size_t count) {
    return {blob.begin() + offset, blob.begin() + offset + count};
}

struct Offset {
    int x = 0, y = 0;
};

// Where a follower is after each step of a 5-bit path.
std::vector<Offset> fly(const Blob& table, int block) {
    std::vector<Offset> places;
    Offset place;
    // A block has 1024 bytes of two-byte steps, and 0xFF as a second byte ends the path. at()
    // throws if a path runs off the table without that mark.
    for (size_t i = block * 1024; table.at(i + 1) != 0xFF; i += 2) {
        // 16 stands for no movement: the bytes 18 and 13 move 2 in x and -3 in y. Only the low
        // five bits of the first byte count, so x changes by -16 to 15.
        place = {place.x + (table[i] & 31) - 16, place.y + table[i + 1] - 16};
        places.push_back(place);
    }
    return places;
}

TEST(Packs, GraphicsPackHoldsItsInventory) {
    Sizes expected = EFFECTS;
    for (std::string name :
         {"SPR-SYS", "SPR-SYS2", "SPR-SYS3", "3D_EF0",  "TEX0",    "MAP1",    "MAP0",    "SPR-A00",
          "STG-A00", "STG-A01",  "SPR-B01",  "SPR-B02", "STG-B00", "STG-B01", "SPR-D00", "SPR-D01",
          "SPR-D02", "SPR-D03",  "SPR-D04",  "SPR-D05", "SPR-E00", "SPR-E01", "SPR-E02", "SPR-E03",
          "SPR-E04", "DEMO0",    "SCORE",    "SCORE2",  "SCORE3",  "SCORE4",  "CLEAR04B"}) {
        expected["BITMAP/IDB_" + name] = 230440;
    }
    for (std::string name : {"SPR-B00", "SPR-B03", "SPR-B04", "SPR-B05", "LOGO", "STAFF0"})
        expected["BITMAP/IDB_" + name] = 77864;
    // insert leaves an existing key as it is, so a name already listed above would keep its
    // earlier size.
    expected.insert({{"BITMAP/IDB_TITLE", 230442},
                     {"RCDATA/DATACONFIG", 32},
                     {"RCDATA/SOUNDDATA", 1024},
                     {"RCDATA/ENEMOV0", 8180},
                     {"RCDATA/STAGEDATA0", 769},
                     {"RCDATA/STAGEDATA1", 867},
                     {"RCDATA/STAGEDATA2", 1136},
                     {"RCDATA/STAGEDATA6", 587},
                     {"RCDATA/STAGEDATA8", 864}});
    const Contents pack = open_pack(GRAPHICS_PACK);
    // Whole maps are compared, so an unexpected entry fails just as an absent one does.
    EXPECT_EQ(sizes_of(pack), expected);
    EXPECT_EQ(slice(pack.at("RCDATA/DATACONFIG"), 0, 2), (Blob{1, 0}));
    EXPECT_EQ(slice(pack.at("RCDATA/DATACONFIG"), 16, 16),
              (Blob{1, 6, 8, 0xFF, 0x80, 0, 0, 0, 4, 0x80, 5, 0x80, 0, 0, 0, 0}));
}

TEST(Packs, MusicPackHoldsItsInventory) {
    Sizes expected = EFFECTS;
    expected.insert({{"RCDATA/SOUNDDATA", 1024},
                     {"WAVE/WAVE_STG0", 1814496},
                     {"WAVE/WAVE_BOS0", 2822144},
                     {"WAVE/WAVE_STG1", 3355392},
                     {"WAVE/WAVE_BOS1", 2097056},
                     {"WAVE/WAVE_STG2", 3428608},
                     {"WAVE/WAVE_TTL", 953304},
                     {"WAVE/WAVE_STG3", 3272712},
                     {"WAVE/WAVE_BOS3", 1685024},
                     {"WAVE/WAVE_STG4", 2539696},
                     {"WAVE/WAVE_STG5", 1804288},
                     {"WAVE/WAVE_END", 1548288}});
    EXPECT_EQ(sizes_of(open_pack(MUSIC_PACK)), expected);
}

TEST(Packs, GameHoldsItsOwnResources) {
    // Upper limits on faces, not exact counts: a model may get simpler without a change here.
    const Sizes most_faces = {{"ROK/DEATH", 178},       {"ROK/KOUZOU", 166}, {"ROK/MISSILE", 11},
                              {"ROK/MISSILE2", 11},     {"ROK/TANA", 44},    {"ROK/TANA2", 364},
                              {"ROK/TANA3", 184},       {"ROK/TANA4", 96},   {"ROK/TANI", 850},
                              {"ROK/TANI2", 442},       {"ROK/TANI3", 901},  {"RCDATA/STINGER", 425},
                              {"RCDATA/STINGER_C", 372}};
    Contents contents = unzip(builtin_resource_zip());
    for (const auto& [name, limit] : most_faces) {
        const Blob& model = contents.at(name);
        // The count is 16 bits, low byte first, and fixes the size: 11 faces need 128 + 64 * 11 =
        // 832 bytes.
        const size_t faces = model.at(8) | model.at(9) << 8;
        EXPECT_LE(faces, limit) << name;
        EXPECT_EQ(model.size(), 128 + 64 * faces) << name;
        // `model` refers into the map, so the erase comes last. It leaves the entries whose exact
        // sizes are compared below.
        contents.erase(name);
    }
    EXPECT_EQ(sizes_of(contents), (Sizes{{"RCDATA/STAGEDATA5", 25},
                                         {"RCDATA/ENEMYBLK0", 673},
                                         {"RCDATA/ENEMYBLK1", 737},
                                         {"RCDATA/DEMODATA2", 1036800},
                                         {"RCDATA/STAFF", 1224},
                                         {"BITMAP/ENDING0", 230440},
                                         {"BITMAP/ENDING1", 230440},
                                         {"BITMAP/ENDING2", 230440},
                                         {"ICON/IDI_ICON1", 64 * 64 * 4}}));
}

// The decoded form of a 32-byte record; `length` counts bytes, not samples.
struct SoundRecord {
    std::string name;
    u32 rate, bytes_per_second, length;
    int bits;
};

// Record `index` of a sound table; the CD tracks come first, in the room of one record.
SoundRecord record_at(const Blob& table, int index) {
    // The + 1 skips the CD tracks: record 0 starts at byte 32 and record 16, the first effect, at
    // byte 544.
    const auto at = table.begin() + 32 * (index + 1);
    const auto big_endian = [&](int offset) {
        // Widened to u32 first, since a high byte of 128 or more shifted by 24 would not fit an
        // int. The bytes 0, 0, 0x2B, 0x11 give 11025.
        return u32{at[offset]} << 24 | u32{at[offset + 1]} << 16 | u32{at[offset + 2]} << 8 | at[offset + 3];
    };
    EXPECT_EQ(at[0], 1) << "record " << index << " is mono";
    // With one channel a block is one sample: 1 byte at 8 bits, 2 bytes at 16.
    EXPECT_EQ(at[9], at[10] / 8) << "record " << index << " has a sample a block";
    EXPECT_EQ(at[11], 0) << "record " << index << " has no extra format bytes";
    // The name has bytes 16 to 31 and is read up to its first zero, so a zero in the last byte
    // keeps that read within the record.
    EXPECT_EQ(at[31], 0) << "record " << index << "'s name ends";
    return {.name = reinterpret_cast<const char*>(&at[16]),
            .rate = big_endian(1),
            .bytes_per_second = big_endian(5),
            .length = big_endian(12),
            .bits = at[10]};
}

TEST(Packs, MusicPackSoundTableGivesEverySoundItsFormatAndLength) {
    const Contents pack = open_pack(MUSIC_PACK);
    const Blob& table = pack.at("RCDATA/SOUNDDATA");
    // WAVE_BOS0 stands here twice, as music 1 and music 7 share one track.
    const std::vector<std::string> music = {"WAVE_STG0",  "WAVE_BOS0", "WAVE_STG1", "WAVE_BOS1", "WAVE_STG2",
                                            "WAVE_DUMMY", "WAVE_TTL",  "WAVE_BOS0", "WAVE_STG3", "WAVE_BOS3",
                                            "WAVE_STG4",  "WAVE_STG5", "WAVE_END"};
    for (int index = 0; index < std::ssize(music); ++index) {
        const SoundRecord record = record_at(table, index);
        EXPECT_EQ(record.name, music[index]) << "music " << index;
        EXPECT_EQ(std::tuple(record.rate, record.bytes_per_second, record.bits),
                  std::tuple(11025u, 11025u, 8))
            << "music " << index;
        // Only the start of the warning's track plays, and the moon base's record overshoots its track.
        const size_t size = pack.at("WAVE/" + record.name).size();
        if (index == 1 || index == 7) {
            EXPECT_LT(record.length, size) << "music " << index;
        } else if (index == 9) {
            EXPECT_GT(record.length, size) << "music " << index;
        } else {
            EXPECT_EQ(record.length, size) << "music " << index;
        }
    }
    // Music has 16 places, of which 13 are in use; the rest must be zeros, and the effects start
    // at record 16.
    for (int index = 13; index < 16; ++index) {
        EXPECT_EQ(slice(table, 32 * (index + 1), 32), Blob(32)) << "record " << index << " is empty";
    }

    struct Effect {
        std::string name;
        u32 rate;
        int bits;
        u32 length;
        // Worked out from `rate` and `bits`, which must stay declared above it: 22050 Hz at 16
        // bits gives 44100. WAVE_OUT overrides it with 21026, where the rule would give 22050.
        u32 bytes_per_second = rate * bits / 8;
    };
    // These lengths come from the table and can fall short of the stored sizes: WAVE_SHOT0 by 1
    // byte, WAVE_SHOT3 by 4 (5252 against 5256).
    const std::vector<Effect> effects = {
        {"WAVE_SHOT0", 11025, 8, 4877},   {"WAVE_SHOT1", 11025, 8, 9114},
        {"WAVE_SHOT2", 11025, 8, 13686},  {"WAVE_SHOT3", 11025, 8, 5252},
        {"WAVE_EXP", 11025, 8, 7851},     {"WAVE_MG0", 22050, 8, 2493},
        {"WAVE_MG1", 22050, 8, 2394},     {"WAVE_MG2", 22050, 8, 2364},
        {"WAVE_BEAM", 22050, 16, 33979},  {"WAVE_MECHA", 22050, 16, 102239},
        {"WAVE_TDOWN", 22050, 16, 52047}, {"WAVE_OUT", 11025, 16, 128159, 21026},
        {"WAVE_FIRE", 22050, 8, 45711},   {"WAVE_EXP2", 22050, 16, 56363},
        {"WAVE_EXP3", 22050, 16, 141355},
    };
    for (int index = 0; index < std::ssize(effects); ++index) {
        const Effect& effect = effects[index];
        const SoundRecord record = record_at(table, 16 + index);
        EXPECT_EQ(std::tuple(record.name, record.rate, record.bits, record.length, record.bytes_per_second),
                  std::tuple(effect.name, effect.rate, effect.bits, effect.length, effect.bytes_per_second))
            << "effect " << index;
        // A sound that begins with these four bytes is taken for a whole WAVE file.
        const Blob& sound = pack.at("WAVE/" + effect.name);
        const bool is_riff = effect.name == "WAVE_EXP2" || effect.name == "WAVE_EXP3";
        // Checked both ways: the two marked sounds must begin with RIFF, and the others must not.
        EXPECT_EQ(slice(sound, 0, 4) == (Blob{'R', 'I', 'F', 'F'}), is_riff) << effect.name;
    }
}

// Compares the sounds byte for byte, where the inventories compare only their sizes.
TEST(Packs, BothPacksHoldTheSameEffects) {
    const Contents graphics = open_pack(GRAPHICS_PACK), music = open_pack(MUSIC_PACK);
    for (const auto& [name, size] : EFFECTS) EXPECT_TRUE(graphics.at(name) == music.at(name)) << name;
}

TEST(Packs, SoundTablesDifferOnlyInTheSilenceAndTheEndingTrack) {
    const Contents graphics_pack = open_pack(GRAPHICS_PACK), music_pack = open_pack(MUSIC_PACK);
    // A copy, because the expected differences are edited out of it before the final comparison.
    Blob music = music_pack.at("RCDATA/SOUNDDATA");
    EXPECT_EQ(slice(music, 0, 14), (Blob{8, 9, 4, 5, 7, 5, 2, 5, 3, 10, 6, 11, 12, 0}));
    // Effect 11: mono, 11025 Hz, 21026 bytes a second, 16 bits, 128159 bytes.
    EXPECT_EQ(slice(music, 32 + 32 * 27, 25),
              (Blob{1, 0,    0,    0x2B, 0x11, 0,   0,   0x52, 0x22, 2,   16,  0, 0,
                    1, 0xF4, 0x9F, 'W',  'A',  'V', 'E', '_',  'O',  'U', 'T', 0}));
    EXPECT_STREQ(reinterpret_cast<const char*>(&music[32 + 32 * 12 + 16]), "WAVE_END");
    // The graphics pack's table must hold zeros for the ending, in the track byte and in record
    // 12, so both are cleared in the copy.
    music[12] = 0;
    std::fill_n(&music[32 + 32 * 12], 32, 0);

    // Music 5 is the music pack's silence, and in the graphics pack a track that no file holds.
    const Blob& graphics = graphics_pack.at("RCDATA/SOUNDDATA");
    // Read before record 5 of the music table is overwritten below; a SoundRecord keeps its own
    // copy of the name.
    const SoundRecord silence = record_at(music, 5), missing = record_at(graphics, 5);
    EXPECT_EQ(silence.name, "WAVE_DUMMY");
    EXPECT_TRUE(graphics_pack.contains("WAVE/WAVE_DUMMY"));
    EXPECT_FALSE(graphics_pack.contains("WAVE/" + missing.name)) << missing.name;
    EXPECT_FALSE(music_pack.contains("WAVE/" + missing.name)) << missing.name;
    EXPECT_EQ(std::tuple(missing.rate, missing.bytes_per_second, missing.bits),
              std::tuple(silence.rate, silence.bytes_per_second, silence.bits));
    // Taking over record 5 removes its name and length from the comparison; its format was
    // compared just above. What is left must match byte for byte.
    std::copy_n(&graphics[32 + 32 * 5], 32, &music[32 + 32 * 5]);
    EXPECT_EQ(graphics, music);
}

TEST(Packs, FollowersLeaveTheirFieldWithTheirLookAheadStillOnThePath) {
    const Blob table = open_pack(GRAPHICS_PACK).at("RCDATA/ENEMOV0");
    const std::vector<Offset> swoop = fly(table, 2), climb = fly(table, 5);
    // ASSERT rather than EXPECT, because back() and the fixed indices below need paths of these
    // lengths.
    ASSERT_EQ(swoop.size(), 61u);
    ASSERT_EQ(climb.size(), 181u);
    // How far each path goes before it turns back past its starting height: the swoop reaches 112
    // and ends at -7, the climb reaches -203 and ends at 10.
    EXPECT_EQ(std::ranges::max(swoop, {}, &Offset::y).y, 112);
    EXPECT_EQ(std::ranges::min(climb, {}, &Offset::y).y, -203);
    EXPECT_EQ(std::pair(swoop.back().x, swoop.back().y), std::pair(-186, -7));
    EXPECT_EQ(std::pair(climb.back().x, climb.back().y), std::pair(-28, 10));
    // Index 53 is the place after 54 steps, or 18 moves of three, with 7 of the 61 steps still
    // ahead. climb[174] has 6 of its 181 ahead.
    EXPECT_LT(swoop[53].y, 0);  // flown three steps at a time
    EXPECT_GT(climb[174].y, 2);
}

TEST(Packs, RunningAPackShowsItsBanner) {
    for (const auto& [pack, banner] :
         {std::pair(GRAPHICS_PACK, "Corvanth DATA FILE V1.50"), {MUSIC_PACK, "Corvanth DATA FILE V2.00"}}) {
        // The packs are programs as well as archives. With both display variables removed the
        // program is given no screen to open a window on, and the banner is looked for in its
        // output.
        const std::string output =
            baker::run_program({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", pack});
        EXPECT_NE(output.find(banner), std::string::npos) << output;
    }
}

}  // namespace
