// Runs the real game on the headless back end as fast as it goes, pressing keys as a player would.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "core/app/app.h"
#include "core/app/tick.h"
#include "core/data/save_file.h"
#include "platform/headless/machine.h"
#include "tests/support/game_folder.h"
#include "tools/playtest/capture.h"
#include "tools/playtest/hands.h"
#include "tools/playtest/report.h"

namespace {

using platform::headless::machine;

// Turns the command line into one run of the game. The settings file is written before the game
// starts; then a loop sets the keys, runs a tick and records what it left behind, until the tick
// limit, the return to the title or logo, or the end of events. Sound and the JSON summary follow
// after shut-down, and errors end as exit codes.
constexpr int EXIT_BAD_USAGE = 2;

void write_settings(const std::filesystem::path& folder, const Options& options) {
    if (options.settings.empty()) return;
    const std::filesystem::path path = save_file_path(folder);
    SaveData record;
    std::error_code error = read_save_file(path, record).cause;
    options.apply_settings(record);
    // A record that could not be read is not written back; the read error is thrown instead.
    if (!error) error = write_save_file(path, record);
    if (error) throw std::system_error(error, path.string());
}

void take_shot(const std::filesystem::path& folder, long tick) {
    char name[32];
    // Zero padding keeps the files in tick order when sorted by name: tick 42 becomes 000042.png.
    std::snprintf(name, sizeof name, "%06ld.png", tick);
    std::filesystem::create_directories(folder);
    write_png(folder / name, *machine.screen.picture);
}

// Nothing while the game is paused.
std::optional<TickRecord> timed_tick(long number) {
    // Taken before run_tick, since the tick may change the scene and moves scene_tick on.
    TickRecord tick = {.number = number, .scene = scene, .loaded_scene = scene_tick == 0};
    const auto start = std::chrono::steady_clock::now();
    if (!run_tick()) return std::nullopt;
    tick.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return tick;
}

Summary play(const Options& options, Pilot* pilot) {
    std::ofstream trace;
    if (!options.trace.empty()) print_trace_header(trace = std::ofstream(options.trace));

    Summary summary;
    bool has_played = false;
    // The number advances at the foot of the loop, past the continue, so paused rounds use up
    // neither --ticks nor shot numbers. With --ticks 0 no tick runs.
    for (long number = 1; (!options.ticks || number <= *options.ticks) && handle_events();) {
        if (pilot) machine.controls.keys = keys_to_hold(*pilot, options);
        const std::optional<TickRecord> tick = timed_tick(number);
        if (!tick) continue;

        // Summary and trace read the live game state, so both must come before the next tick.
        summary.add(*tick);
        if (trace.is_open()) print_trace_row(trace, *tick);
        if (options.wants_shot(number)) take_shot(options.out, number);
        ++number;

        has_played |= tick->scene == SCENE_STAGE;
        // The title and logo also come before the first stage, so they end the run only once a
        // stage has been seen.
        if (!options.ticks && has_played && (tick->scene == SCENE_TITLE || tick->scene == SCENE_LOGO)) break;
    }
    // A trace that could not be opened is reported here too, after play, because the stream stays
    // failed.
    if (!options.trace.empty() && !trace.flush())
        throw std::runtime_error("cannot write " + options.trace.string());
    return summary;
}

int run(const Options& options) {
    // Made first, so that an unknown pilot name is refused before any folder is touched.
    const std::unique_ptr<Pilot> pilot = make_pilot(options.pilot, options.seed);
    std::optional<GameFolder> scratch;
    const std::filesystem::path folder = options.dir.empty() ? scratch.emplace().path() : options.dir;
    write_settings(folder, options);
    machine.clock.tick_count = options.seed;
    machine.speakers.recording = !options.wav.empty();

    Summary summary;
    if (start_up(folder)) {
        // Without a pilot or a tick limit, play would wait for a stage that nobody starts.
        if (!pilot && !options.ticks && save_data.draw_rate != 1) {
            throw std::invalid_argument("no attract demo will end this run: give --ticks");
        }
        summary = play(options, pilot.get());
        shut_down();
    }
    if (!options.wav.empty()) write_wav(options.wav, machine.speakers.recorded);
    summary.print_json(std::cout);
    return exit_code();
}

}  // namespace

int main(int count, char** arguments) {
    if (count == 2 && arguments[1] == std::string_view("--help")) {
        std::cout << USAGE;
        return EXIT_SUCCESS;
    }
    try {
        return run(parse_options(std::span(arguments, count).subspan(1)));
    } catch (const std::invalid_argument& error) {
        // std::invalid_argument is a logic_error, which the runtime_error handler would not catch.
        // An unknown pilot name ends here as well as a bad option.
        std::cerr << "playtest: " << error.what() << "\n\n" << USAGE;
        return EXIT_BAD_USAGE;
    } catch (const std::runtime_error& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
