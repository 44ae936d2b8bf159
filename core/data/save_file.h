// The file that holds the settings-and-scores record: safe reading, writing and repair.
#pragma once

#include <filesystem>
#include <system_error>

#include "core/data/save_data.h"

enum class SaveFileStatus { READ, MISSING, UNREADABLE };

struct SaveFileReading {
    SaveFileStatus status = SaveFileStatus::READ;
    std::error_code cause;  // why the file is UNREADABLE
};

std::filesystem::path save_file_path(const std::filesystem::path& folder);

// Reads the file over the defaults in `record`. A short file leaves the rest of them standing, and what a
// long one has in excess is ignored. Unless the status is READ, `record` is untouched.
[[nodiscard]] SaveFileReading read_save_file(const std::filesystem::path& path, SaveData& record);

// Replaces the file in one step where a new file would be the same to everyone but for its content: then a
// failure leaves the folder as it was. Elsewhere, in a folder that takes no new file, or for a record that is
// shared by a group, by other names or with another user, it writes over the record where it lies.
// Returns the cause of a failure.
[[nodiscard]] std::error_code write_save_file(const std::filesystem::path& path, const SaveData& record);

// Puts the game's default in place of each value that the game cannot use as an index, divisor or counter.
void repair_save_data(SaveData& record);
