// How the program comes to its end, well or badly.
#pragma once

#include <string_view>

// The game shuts down, and saves, once the current tick is over.
void request_shut_down();

// One line on stderr; the game goes on.
void report_warning(std::string_view line);
// One line on stderr, and the exit code will not be 0.
void report_failure(std::string_view line);
// A needed resource is missing or malformed: says so and requests the shut-down.
void fail_on_resource(std::string_view name, std::string_view problem);
