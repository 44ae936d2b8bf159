// How the program comes to its end, well or badly.
#pragma once

#include <string>
#include <string_view>

inline bool shut_down_requested = false;
inline bool run_failed = false;

// The game shuts down, and saves, once the current tick is over.
inline void request_shut_down() { shut_down_requested = true; }

// One line on stderr; the game goes on.
void report_warning(std::string_view line);
// One line on stderr, and the exit code will not be 0.
void report_failure(std::string_view line);
// A failure of the platform layer: what could not be done, followed by the layer's own reason.
void report_platform_failure(std::string_view what);
// The line that says what is wrong with a resource, and where it was looked for.
std::string resource_complaint(std::string_view name, std::string_view problem);
// A needed resource is missing or malformed: says so and requests the shut-down.
void fail_on_resource(std::string_view name, std::string_view problem);

// A message box under the game's title.
void show_game_message(std::string_view text);
