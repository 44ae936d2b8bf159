// Runs an attract demo in a game that has been started up, and takes its trace.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/types.h"

struct Demo {
    const char* name;  // of its files
    int number;        // as the title knows it
    int slot;
    int ticks;  // until it gives up
};

// Each is about a minute long. The first two end where the view changes.
constexpr std::array<Demo, 3> DEMOS = {{
    {.name = "ocean", .number = 1, .slot = 0, .ticks = 2970},
    {.name = "fortress", .number = 2, .slot = 4, .ticks = 3200},
    {.name = "moon_base", .number = 0, .slot = 8, .ticks = 3000},
}};

// A byte for each tick of the stage: a digest of the score, the ship, the actors and the random generator.
using Trace = std::vector<u8>;

// Waits at the title until it starts a demo, makes that this one, and runs it to its end.
Trace run_demo(
    const Demo& demo, const std::function<void()>& before_each_tick = [] {});

// As hexadecimal text. A file that cannot be used throws std::runtime_error.
void write_trace(const std::filesystem::path& path, const Trace& trace);
Trace read_trace(const std::filesystem::path& path);
