// The settings tool's dealings with the record: its own defaults, loading and saving.
#pragma once

#include "core/data/save_file.h"

constexpr s32 JOYPAD_MODE_ON = 4;
constexpr s32 JOYPAD_MODE_OFF = 6;
constexpr s32 FORCE_FEEDBACK_ON = 255;

// Fills `record` with the tool's defaults and reads the file over them, creating it if it is missing.
// Returns why an existing file could not be read.
[[nodiscard]] std::error_code load_settings(const std::filesystem::path& path, SaveData& record);

[[nodiscard]] std::error_code save_settings(const std::filesystem::path& path, SaveData& record);

void clear_high_scores(SaveData& record);
