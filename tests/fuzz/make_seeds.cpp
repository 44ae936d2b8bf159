// Makes the fuzzers' first inputs out of the built packs, and the miniature pack that they play on.
#include <zip.h>

#include <cstring>

#include "core/data/stage_state.h"
#include "packs/baker/pack/archive.h"
#include "platform/pack.h"
#include "tests/fuzz/stage_input.h"
#include "tests/support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using baker::Blob;

// Writes numbered seed files into one folder per fuzzer, and a shrunken copy of the graphics pack
// beside them. Each seed must be laid out as its fuzzer takes it apart, with the choice byte last,
// so a change to a fuzzer's reading order or number of cases has to be repeated here. Built
// resources are cut down to their first bytes, which keeps the seeds short.
fs::path seeds_folder;

// The count is shared by all the fuzzers, so a name never repeats within a run, though the numbers
// in one folder may have gaps.
void add_seed(const std::string& fuzzer, const Blob& bytes) {
    static int count = 0;
    baker::write_file(seeds_folder / (fuzzer + "_fuzz") / std::to_string(++count), bytes);
}

// One seed for each of a fuzzer's cases.
void add_seeds(const std::string& fuzzer, Blob bytes, int choices) {
    // The last byte serves as both the loop counter and the choice that take_choice() reads: with
    // 4 choices the same bytes are written four times, ending in 0, 1, 2 and 3.
    for (bytes.push_back(0); bytes.back() < choices; ++bytes.back()) add_seed(fuzzer, bytes);
}

Blob head(Bytes bytes, std::size_t size) {
    return {bytes.begin(), bytes.begin() + std::min(size, bytes.size())};
}

Blob operator+(Blob first, const Blob& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A few pixels of a bitmap, and of its colours if it has a table.
Blob miniature_bitmap(Bytes bitmap) {
    // These are byte offsets into the bitmap's header. The 256 bytes kept are enough for 8x8
    // pixels: 40 of header, 64 of colours and 64 of pixels at 8 bits, or 40 and 128 at 16 bits.
    constexpr std::size_t WIDTH = 4, HEIGHT = 8, BITS_PER_PIXEL = 14, COLOURS_USED = 32;
    Blob small = head(bitmap, 256);
    baker::put_u32(small, WIDTH, 8);
    baker::put_u32(small, HEIGHT, 8);
    baker::put_u32(small, COLOURS_USED, small[BITS_PER_PIXEL] == 8 ? 16 : 0);
    return small;
}

Blob miniature_of(const std::string& entry, Bytes bytes) {
    if (entry.starts_with("BITMAP/")) return miniature_bitmap(bytes);
    if (entry.starts_with("WAVE/")) return head(bytes, 128);
    Blob whole(bytes.begin(), bytes.end());
    if (entry == "RCDATA/DATACONFIG") whole[offsetof(DataConfig, sound_setting)] = SOUND_CONFIG_FULL;
    return whole;
}

void write_miniature_pack(const fs::path& output) {
    HeadlessGame game;
    game.lend_missing_sheets();
    const fs::path path = game.folder.path() / GFX_PACK_FILE;
    platform::Pack pack(path);
    // The archive is opened a second time to list its entry names, while Pack supplies their
    // contents. Discarding closes it without writing anything.
    const std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(path.c_str(), ZIP_RDONLY, nullptr),
                                                       zip_discard);
    std::vector<baker::ArchiveEntry> entries;
    for (int index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        const std::string name = zip_get_name(zip.get(), index, 0);
        entries.push_back({name, miniature_of(name, pack.find(name))});
    }
    baker::write_archive(output, entries);
}

// Just what the logo needs: stored, compressed, and behind a program.
void seed_packs() {
    for (const bool compressed : {false, true}) {
        HeadlessGame game;
        const fs::path path = game.folder.path() / GFX_PACK_FILE;
        // With the old pack gone, the new one holds just the four entries put below.
        fs::remove(path);
        game.compresses = compressed;
        for (const char* entry :
             {"RCDATA/DATACONFIG", "RCDATA/SOUNDDATA", "BITMAP/IDB_LOGO", "WAVE/WAVE_SHOT0"}) {
            game.put_resource(entry, miniature_of(entry, HeadlessGame::built_resource(entry)));
        }
        add_seed("pack", baker::read_file(path));
        // The 20 bytes in front shift the whole archive, so the offsets stored in it no longer
        // count from the start of the file.
        add_seed("pack", Blob(20, 'x') + baker::read_file(path));
    }
}

void seed_settings() {
    const SaveData records[] = {
        {},
        {.fast_screen = 1, .renderer = RENDERER_VRAM, .draw_rate = 2, .sound_mode = SOUND_MODE_CD, .ship = 1},
        {.renderer = RENDERER_D3D, .force_feedback = 1, .ship = 2, .button_choice = {1}, .button_mask = {1}},
    };
    // The settings fuzzer reads what follows the record as key bits, one byte per move: twelve
    // idle moves, then down, space, right, down, left, down, right and home, mostly with a release
    // (0) in between. These 26 moves stay below its limit of 48.
    const Blob to_set_up_page = Blob(12, 0) + Blob{2, 0, 16, 0, 8, 0, 2, 0, 4, 0, 2, 0, 8, 64};
    for (const SaveData& record : records) {
        Blob bytes(sizeof record);
        std::memcpy(bytes.data(), &record, sizeof record);
        add_seed("settings", bytes + to_set_up_page);
    }
}

// Every stage with every command.
void seed_stages() {
    constexpr int LAST_COMMAND = 45;
    constexpr u8 END = 0xFF;
    Blob config = HeadlessGame::built_resource("RCDATA/DATACONFIG");
    const Blob paths = head(HeadlessGame::built_resource("RCDATA/ENEMOV0"), SEED_PATH_SIZE);
    for (const StageNumber stage : {STAGE_ORBIT, STAGE_OCEAN, STAGE_TOWER, STAGE_FORTRESS, STAGE_MOON_BASE}) {
        // The stage fuzzer reads this same byte to decide which STAGEDATA entry receives the
        // script.
        config[offsetof(DataConfig, stage_order_table)] = stage;
        for (u8 command = 0; command <= LAST_COMMAND;) {
            // Each script holds 23 commands and the end mark. Commands 0 to 45 therefore fill
            // exactly two scripts per stage; another LAST_COMMAND could let the inner loop run
            // past it.
            Blob script(SCRIPT_SIZE - 1);
            for (u8& byte : script) byte = command++;
            add_seeds("stage", config + script + Blob{END} + paths, 1);
        }
    }
}

void seed_resources() {
    const auto built = [](const char* entry) { return HeadlessGame::built_resource(entry); };
    // The last argument must equal the number of cases in the fuzzer, here four names times two
    // renderers. The staff fuzzer takes no choice byte, so its seed is added without one.
    add_seeds("bitmap", miniature_bitmap(built("BITMAP/IDB_LOGO")), 8);
    add_seeds("bitmap", miniature_bitmap(built("BITMAP/IDB_TITLE")), 8);
    add_seeds("sound", built("RCDATA/SOUNDDATA") + head(built("WAVE/WAVE_SHOT0"), 128), 2);
    add_seeds("model", head(find_builtin_resource("MISSILE", RESOURCE_ROK), 1024), 4);
    add_seed("staff", head(find_builtin_resource("STAFF", RESOURCE_RCDATA), 256));
    add_seeds("replay", head(find_builtin_resource("DEMODATA2", RESOURCE_RCDATA), 1024), 4);
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 2) return EXIT_FAILURE;
    seeds_folder = arguments[1];
    seed_packs();
    seed_settings();
    seed_stages();
    seed_resources();
    write_miniature_pack(seeds_folder / "miniature.zip");
}
