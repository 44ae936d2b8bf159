// How the program comes to its end, well or badly.
#include "core/data/ending.h"

#include <iostream>
#include <string>

#include "core/data/program.h"
#include "platform/message.h"

void report_warning(std::string_view line) { std::cerr << "corvgame: " << line << std::endl; }

void report_failure(std::string_view line) {
    report_warning(line);
    run_failed = true;
}

void report_platform_failure(std::string_view what) {
    report_failure(std::string(what) + ": " + platform::last_error());
}

std::string resource_complaint(std::string_view name, std::string_view problem) {
    return "resource " + std::string(name) + ": " + std::string(problem) + " (looked in " +
           program_folder.string() + ")";
}

void fail_on_resource(std::string_view name, std::string_view problem) {
    const std::string line = resource_complaint(name, problem);
    // One bad pack can fail many look-ups in a tick; the player need dismiss only the first.
    run_failed ? report_warning(line) : show_game_message(line);
    run_failed = true;
    request_shut_down();
}

void show_game_message(std::string_view text) { platform::show_message(GAME_TITLE, text); }
