// The settings tool's dealings with the record: its own defaults, loading and saving.
#include "setup/settings_record.h"

#include <tuple>

namespace {

// Where the tool's defaults differ from the game's.
constexpr SaveData TOOL_DEFAULTS = {
    .fast_screen = 2, .renderer = RENDERER_D3D, .game_level = 5, .option_e = 0};

// The state from which the game's HOME key goes on. Unsigned, as the file may hold anything.
s32 matching_display_cycle(const SaveData& record) {
    const u32 draw_rate = record.draw_rate;
    const u32 translucency_off = record.translucency_off;
    return static_cast<s32>(2 * (draw_rate + 2 * translucency_off - 1));
}

}  // namespace

std::error_code load_settings(const std::filesystem::path& path, SaveData& record) {
    record = TOOL_DEFAULTS;
    const SaveFileReading reading = read_save_file(path, record);
    if (reading.status == SaveFileStatus::MISSING) {
        std::ignore = write_save_file(path, record);  // nothing is lost yet; OK tries again, and tells
    }
    if (record.magic == 0) record.magic = SAVE_DATA_MAGIC;
    return reading.cause;
}

std::error_code save_settings(const std::filesystem::path& path, SaveData& record) {
    record.display_cycle = matching_display_cycle(record);
    return write_save_file(path, record);
}

void clear_high_scores(SaveData& record) {
    record.stored_high_scores.fill(HIGH_SCORE_MASK);
    record.magic = SAVE_DATA_MAGIC;
}
