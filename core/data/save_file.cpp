// The file that holds the settings-and-scores record: safe reading, writing and repair.
#include "core/data/save_file.h"
#include "core/data/maths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <optional>
#include <string>
#include <utility>

static_assert(std::endian::native == std::endian::little, "the record is stored as it lies in memory");

namespace {

namespace fs = std::filesystem;

constexpr s32 LAST_DRIVE_LETTER = 'Z' - 'A';
constexpr s32 LAST_KEY_CODE = 255;

std::error_code last_error() { return {errno, std::generic_category()}; }

class SaveFileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "save file"; }
    std::string message(int) const override { return "not a regular file"; }
};

// A FIFO would hold the game up until someone else opened it, and a device is nobody's record to overwrite.
std::error_code kind_error(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return {};
    if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    return SaveFileError::NOT_A_REGULAR_FILE;
}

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
    int release() { return std::exchange(number_, -1); }

private:
    int number_;
};

// Opens the record only once it is known to be a regular file, as opening some devices already acts on them.
// Whatever may have been put in its place in between, the descriptor shows.
int open_record(const fs::path& path, int flags, std::error_code& error) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        error = last_error();
        return -1;
    }
    if ((error = kind_error(status))) return -1;
    // Without blocking, which would leave the game waiting on a FIFO for ever. A regular file ignores it.
    Descriptor file(open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file || fstat(file.get(), &status) != 0) {
        error = last_error();
        return -1;
    }
    if ((error = kind_error(status))) return -1;
    return file.release();
}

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

// A new file in the record's stead would leave the old content under the record's other names, and would
// come without the access list that lets other players at it.
bool has_other_names_or_access_list(const fs::path& target, const struct stat& record) {
    return record.st_nlink > 1 || getxattr(target.c_str(), "system.posix_acl_access", nullptr, 0) > 0;
}

// Nor may the new file have another owner or group than the record: a rename would give a shared record away
// to whoever saved last.
bool is_like(const struct stat& replacement, const std::optional<struct stat>& record) {
    return !record || (replacement.st_uid == record->st_uid && replacement.st_gid == record->st_gid);
}

// Lets a rename outlast a power cut. Not every file system can, and the file is whole either way.
void flush_folder(const fs::path& folder) {
    const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (descriptor) fsync(descriptor.get());
}

// Writes a temporary beside the record, with the record's permissions, and renames it over the record.
// Returns whether that was done. Where it was not, for want of space, in a folder that takes no new file or
// over a record mounted where it lies, the temporary is gone again and `error` says why.
bool replace(const fs::path& target, const std::optional<struct stat>& record, const SaveData& data,
             std::error_code& error) {
    // The game and the settings tool may save at the same moment, so each has a temporary of its own.
    const fs::path temporary = target.string() + "." + std::to_string(getpid()) + ".tmp";
    unlink(temporary.c_str());
    const mode_t mode = record ? record->st_mode & ACCESSPERMS : DEFFILEMODE;
    const Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file) {
        error = last_error();
        return false;
    }
    struct stat made {};
    if (fstat(file.get(), &made) != 0) error = last_error();
    const bool alike = !error && is_like(made, record);
    if (alike) {
        if (record) fchmod(file.get(), mode);  // which the umask may have narrowed
        error = write_whole(file, data);
        if (!error) error = sync(file);
        if (!error && rename(temporary.c_str(), target.c_str()) != 0) error = last_error();
    }
    if (!alike || error) {
        unlink(temporary.c_str());
        return false;
    }
    flush_folder(target.parent_path());
    return true;
}

// Over the record's own bytes, which keeps its owner, group, access list and other names, and needs no more
// room than it has where it is whole. Cutting the file first would leave it empty if the save were cut short,
// where this leaves at worst a record of old and new fields.
std::error_code overwrite(const fs::path& target, const SaveData& record) {
    std::error_code error;
    const Descriptor file(open_record(target, O_WRONLY, error));
    if (!file) return error;
    if ((error = write_whole(file, record))) return error;
    if (ftruncate(file.get(), sizeof record) != 0) return last_error();
    return sync(file);
}

}  // namespace

std::error_code make_error_code(SaveFileError error) {
    static const SaveFileCategory category;
    return {static_cast<int>(error), category};
}

fs::path save_file_path(const fs::path& folder) { return folder / "KV.save_data.dat"; }

SaveFileReading read_save_file(const fs::path& path, SaveData& record) {
    std::error_code error;
    const Descriptor file(open_record(path, O_RDONLY, error));
    if (error == std::errc::no_such_file_or_directory) return {.status = SaveFileStatus::MISSING};
    if (!file) return {.status = SaveFileStatus::UNREADABLE, .cause = error};

    SaveData merged = record;
    auto* bytes = reinterpret_cast<char*>(&merged);
    for (size_t done = 0; done < sizeof merged;) {
        const ssize_t count = read(file.get(), bytes + done, sizeof merged - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {.status = SaveFileStatus::UNREADABLE, .cause = last_error()};
        if (count == 0) break;
        done += count;
    }
    record = merged;
    return {.status = SaveFileStatus::READ};
}

std::error_code write_save_file(const fs::path& path, const SaveData& record) {
    // A rename would cut a symbolic link and override write protection; the player meant both.
    std::error_code error;
    const fs::path target = fs::weakly_canonical(path, error);
    if (error) return error;
    std::optional<struct stat> existing;
    if (struct stat status{}; stat(target.c_str(), &status) == 0) {
        if ((error = kind_error(status))) return error;
        existing = status;
    } else if (errno != ENOENT) {
        return last_error();
    }
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) return last_error();

    if (existing && has_other_names_or_access_list(target, *existing)) return overwrite(target, record);
    if (replace(target, existing, record, error)) return {};
    // A folder that the player may not change can still hold a record that the player may, and a full disk
    // still has the record's own blocks.
    return existing ? overwrite(target, record) : error;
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
