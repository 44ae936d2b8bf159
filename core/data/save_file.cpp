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
#include <optional>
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

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

// From the start of the file.
std::error_code write_whole(const Descriptor& file, const SaveData& record) {
    const auto* bytes = reinterpret_cast<const char*>(&record);
    for (size_t done = 0; done < sizeof record;) {
        const ssize_t count = pwrite(file.get(), bytes + done, sizeof record - done, done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return count < 0 ? last_error() : std::make_error_code(std::errc::io_error);
        done += count;
    }
    return {};
}

std::error_code sync(const Descriptor& file) {
    return fsync(file.get()) == 0 ? std::error_code() : last_error();
}

// A new file replaces the record without anyone seeing a difference only where it has the record's owner and
// group, and where no other name shares the record: a rename would give a shared record away to whoever
// saved last, and leave the old content under its other names.
bool is_like(const struct stat& replacement, const std::optional<struct stat>& record) {
    return !record || (record->st_nlink == 1 && replacement.st_uid == record->st_uid &&
                       replacement.st_gid == record->st_gid);
}

// Lets a rename outlast a power cut. Not every file system can, and the file is whole either way.
void flush_folder(const fs::path& folder) {
    const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (descriptor) fsync(descriptor.get());
}

enum class Replacement { DONE, NOT_ALIKE, NOT_ALLOWED };

// Writes a temporary beside the record, with the record's permissions, and renames it over the record.
Replacement replace(const fs::path& target, const std::optional<struct stat>& record, const SaveData& data,
                    std::error_code& error) {
    // The game and the settings tool may save at the same moment, so each has a temporary of its own.
    const fs::path temporary = target.string() + "." + std::to_string(getpid()) + ".tmp";
    unlink(temporary.c_str());
    const mode_t mode = record ? record->st_mode & ACCESSPERMS : DEFFILEMODE;
    const Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file) {
        error = last_error();
        return Replacement::NOT_ALLOWED;
    }
    struct stat made {};
    if (fstat(file.get(), &made) != 0 || !is_like(made, record)) {
        unlink(temporary.c_str());
        return Replacement::NOT_ALIKE;
    }
    if (record) fchmod(file.get(), mode);  // which the umask may have narrowed
    error = write_whole(file, data);
    if (!error) error = sync(file);
    if (!error && rename(temporary.c_str(), target.c_str()) != 0) error = last_error();
    if (error) {
        unlink(temporary.c_str());
    } else {
        flush_folder(target.parent_path());
    }
    return Replacement::DONE;
}

// Over the record's own bytes, which keeps its owner, group and other names. Cutting the file first would
// leave it empty if the save were cut short, where this leaves at worst a record of old and new fields.
std::error_code overwrite(const fs::path& target, const SaveData& record) {
    const Descriptor file(open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (!file) return last_error();
    if (const std::error_code error = write_whole(file, record)) return error;
    if (ftruncate(file.get(), sizeof record) != 0) return last_error();
    return sync(file);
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

    std::optional<struct stat> existing;
    if (struct stat status{}; stat(target.c_str(), &status) == 0) existing = status;
    switch (replace(target, existing, record, error)) {
        case Replacement::DONE: return error;
        case Replacement::NOT_ALIKE: return overwrite(target, record);
        // A folder that the player may not change can still hold a record that the player may.
        case Replacement::NOT_ALLOWED: return existing ? overwrite(target, record) : error;
    }
    return error;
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
