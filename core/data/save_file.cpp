// The file that holds the settings-and-scores record: safe reading, writing and repair.
#include "core/data/save_file.h"
#include "core/data/maths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

static_assert(std::endian::native == std::endian::little, "the record is stored as it lies in memory");

namespace {

namespace fs = std::filesystem;

constexpr s32 LAST_DRIVE_LETTER = 'Z' - 'A';
constexpr s32 LAST_KEY_CODE = 255;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::error_code last_error() { return {errno, std::generic_category()}; }

// Writes a new file through to the disk, with the permissions of the one that it is to replace.
std::error_code write_replacement(const fs::path& path, const fs::path& replaced, const SaveData& record) {
    const File file(std::fopen(path.c_str(), "wbx"));
    if (!file) return last_error();

    struct stat old {};
    if (stat(replaced.c_str(), &old) == 0) fchmod(fileno(file.get()), old.st_mode & ACCESSPERMS);

    const bool written = std::fwrite(&record, sizeof record, 1, file.get()) == 1 &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : last_error();
}

// Lets a rename outlast a power cut. Not every file system can, and the file is whole either way.
void flush_folder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

fs::path save_file_path(const fs::path& folder) { return folder / "KV.save_data.dat"; }

SaveFileReading read_save_file(const fs::path& path, SaveData& record) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file && errno == ENOENT) return {.status = SaveFileStatus::MISSING};
    if (!file) return {.status = SaveFileStatus::UNREADABLE, .cause = last_error()};

    SaveData merged = record;
    const bool is_short = std::fread(&merged, 1, sizeof merged, file.get()) < sizeof merged;
    if (is_short && std::ferror(file.get()))
        return {.status = SaveFileStatus::UNREADABLE, .cause = last_error()};
    record = merged;
    return {.status = SaveFileStatus::READ};
}

std::error_code write_save_file(const fs::path& path, const SaveData& record) {
    // A rename would cut a symbolic link and override write protection; the player meant both.
    std::error_code error;
    const fs::path target = fs::weakly_canonical(path, error);
    if (error) return error;
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) return last_error();

    // The game and the settings tool may save at the same moment, so each has a temporary of its own.
    const fs::path temporary = target.string() + "." + std::to_string(getpid()) + ".tmp";
    unlink(temporary.c_str());
    error = write_replacement(temporary, target, record);
    if (!error) fs::rename(temporary, target, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    flush_folder(target.parent_path());
    return {};
}

void repair_save_data(SaveData& record) {
    constexpr SaveData DEFAULTS;
    const auto repair = [&](s32 SaveData::*field, s32 lowest, s32 highest) {
        if (!is_within(record.*field, lowest, highest)) record.*field = DEFAULTS.*field;
    };
    repair(&SaveData::present_scale, 1, 2);
    repair(&SaveData::renderer, RENDERER_SYSTEM, RENDERER_D3D_FULL);
    repair(&SaveData::draw_rate, 1, 2);
    repair(&SaveData::sound_mode, SOUND_MODE_WAV, SOUND_MODE_CD);
    repair(&SaveData::cd_drive, 0, LAST_DRIVE_LETTER);
    repair(&SaveData::effect_volume, 0, 100);
    repair(&SaveData::ship, 0, 2);
    repair(&SaveData::game_level, 0, 6);

    for (int action = ASSIGN_UP; action <= ASSIGN_D; ++action) {
        if (is_within(record.key_code[action], 0, LAST_KEY_CODE)) continue;
        record.key_code[action] = 0;
        record.key_choice[action] = 0;  // or the action would be left without any key
    }
}
