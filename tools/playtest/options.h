// playtest's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/data/save_data.h"

// Holds the parsed command line, from which the run takes its folder, pilot, limits and output
// files. Changes to the settings are kept as raw 32-bit writes, to be laid over a SaveData record.
struct Setting {
    std::size_t offset;  // of a field of SaveData
    u32 value;
};

struct Options {
    std::filesystem::path dir;  // empty: a scratch folder
    std::vector<Setting> settings;
    std::string pilot = "idle";
    int start = 0;
    u32 seed = 1;
    bool invulnerable = false;
    // Unset lets the run find its own end, unlike 0.
    std::optional<long> ticks;
    std::set<long> shot_ticks;
    // In ticks; 0 for none.
    long shot_interval = 0;
    std::filesystem::path out = ".";
    std::filesystem::path wav, trace;

    bool wants_shot(long tick) const;
    void apply_settings(SaveData& record) const;
};

extern const char* const USAGE;

// Throws std::invalid_argument.
Options parse_options(std::span<char*> arguments);
