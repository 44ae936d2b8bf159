// The game's reading of the settings file at its start, and its writing at its end.
#include "core/app/settings.h"

#include <algorithm>

#include "core/audio/sound.h"
#include "core/data/attract_demo.h"
#include "core/data/ending.h"
#include "core/data/program.h"
#include "core/data/save_file.h"

namespace {

bool may_write = false;

// Masking and unmasking are the same.
u32 masked(u32 score) { return score ^ HIGH_SCORE_MASK; }

void write_record() {
    const std::filesystem::path path = save_file_path(program_folder);
    if (const std::error_code error = write_save_file(path, save_data)) {
        report_warning("cannot write " + path.string() + ": " + error.message());
    }
}

// The title and the attract demo run with settings of their own, which are not to be kept.
void take_back_players_settings() {
    if (play_mode == PLAY_ATTRACT_DEMO) restore_settings_after_demo();
    if (title_saved_translucency) save_data.translucency_off = *title_saved_translucency;
}

}  // namespace

void read_save_data() {
    const std::filesystem::path path = save_file_path(program_folder);
    save_data = {};
    const SaveFileReading reading = read_save_file(path, save_data);
    may_write = reading.status != SaveFileStatus::UNREADABLE;
    if (!may_write) {
        report_warning("cannot read " + path.string() + ": " + reading.cause.message() +
                       "; playing with the defaults, and saving nothing");
    }
    if (reading.status == SaveFileStatus::MISSING) write_record();
    repair_save_data(save_data);
    std::ranges::transform(save_data.stored_high_scores, high_scores.begin(), masked);
}

void write_save_data() {
    if (!may_write) return;
    take_back_players_settings();
    save_data.effect_volume = master_volume;
    if (save_data.magic == SAVE_DATA_MAGIC) {
        std::ranges::transform(high_scores, save_data.stored_high_scores.begin(), masked);
    }
    write_record();
}
