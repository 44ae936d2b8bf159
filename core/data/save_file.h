// The file that holds the settings-and-scores record: safe reading, writing and repair.
#pragma once

#include <filesystem>
#include <system_error>

#include "core/data/save_data.h"

enum class SaveFileStatus { READ, MISSING, UNREADABLE };

// What the record's own file must be, beside what the system says of it.
enum class SaveFileError { NOT_A_REGULAR_FILE = 1 };
std::error_code make_error_code(SaveFileError error);
template <>
struct std::is_error_code_enum<SaveFileError> : std::true_type {};

struct SaveFileReading {
    SaveFileStatus status = SaveFileStatus::READ;
    std::error_code cause;  // why the file is UNREADABLE
};

std::filesystem::path save_file_path(const std::filesystem::path& folder);

// Reads the file over the defaults in `record`. A short file leaves the rest of them standing, and what a
// long one has in excess is ignored. Anything but a regular file, such as a FIFO or a device that a link
// leads to, is UNREADABLE, and nothing waits on it. Unless the status is READ, `record` is untouched.
[[nodiscard]] SaveFileReading read_save_file(const std::filesystem::path& path, SaveData& record);

// Replaces the file in one step where a new file would be the same to everyone but for its content. Elsewhere
// it writes over the record where it lies: for a record that is shared by a group, by other names, by an
// access list or with another user, and wherever the replacement cannot be made, as in a folder that takes
// no new file, on a full disk or over a record that is mounted in place. Anything but a regular file is
// never written, replaced or waited on. Returns the cause of a failure.
[[nodiscard]] std::error_code write_save_file(const std::filesystem::path& path, const SaveData& record);

// Puts the game's default in place of each value that the game cannot use as an index, divisor or counter.
void repair_save_data(SaveData& record);
