// The program's life: start-up, the window's events, shut-down.
#pragma once

#include <filesystem>

// With the packs and the settings file of `folder`. After a failure, which is reported, nothing is left open.
bool start_up(const std::filesystem::path& folder);
// Handles what has happened since the last tick. False: it is time to shut down.
bool handle_events();
// Saves, and releases everything.
void shut_down();

int exit_code();
