// What the running program knows about itself and its machine.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/system.h"

// Of the window, and the caption of every message box.
constexpr std::string_view GAME_TITLE = "Corvanth Republish 2019";

inline std::filesystem::path program_folder;  // holds the packs and the settings file
inline platform::Level dx_version = platform::LEVEL_NONE;
inline bool app_active = true;  // the window has the focus
