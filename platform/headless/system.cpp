// The headless machine's clock, events, screen and movie player.
#include <iostream>

#include "platform/headless/machine.h"
#include "platform/message.h"
#include "platform/movie.h"

namespace platform {

using headless::machine;

namespace {

// Answers from the fields of `machine`, where a script sets what is refused, queued or played, and
// notes there what was asked. In this code time passes only through sleep_ms(), which
// wait_for_event() also uses: it moves the clock and, while recording, mixes as much sound as the
// sleep lasted. A movie's end is read off the same clock.
void record_sound(u32 duration_ms) {
    headless::Speakers& speakers = machine.speakers;
    const std::size_t recorded = speakers.recorded.size();
    speakers.recorded_ms += duration_ms;
    // Counted from the total time, so fractions are not lost: at 44100 frames a second, say, ten
    // sleeps of 1 ms give 441 frames, not 440.
    speakers.recorded.resize(speakers.recorded_ms * OUTPUT_RATE / 1000);
    speakers.mixer.mix(std::span(speakers.recorded).subspan(recorded));
}

}  // namespace

Level offered_level() { return machine.level; }
std::string last_error() { return "the headless machine was told to refuse"; }

u32 milliseconds() { return machine.clock.now_ms; }
// Sleeping does not move this count; it keeps the value it was given.
u32 tick_count() { return machine.clock.tick_count; }

void sleep_ms(u32 count) {
    machine.clock.now_ms += count;
    if (machine.speakers.recording) record_sound(count);
}

void show_message(std::string_view caption, std::string_view text) {
    std::cerr << caption << ": " << text << std::endl;
    machine.messages.emplace_back(text);
}

bool open_window(std::string_view, Bytes) {
    return machine.screen.window_open = !machine.screen.window_refused;
}
void close_window() { machine.screen.window_open = false; }

std::optional<Event> next_event() {
    if (machine.events.empty()) return std::nullopt;
    const Event event = machine.events.front();
    machine.events.pop_front();
    return event;
}

void wait_for_event() {
    ++machine.clock.event_waits;
    // A millisecond passes even with events queued, so a loop that waits for a time to come gets
    // there.
    sleep_ms(1);
}

bool acquire_screen() { return !machine.screen.refused; }
void release_screen() {}
bool offers_mode(DisplayMode mode) { return mode.width >= 640 || machine.screen.has_small_mode; }

std::optional<PixelFormat> set_display_mode(DisplayMode mode) {
    if (machine.screen.mode_refused || !offers_mode(mode)) return std::nullopt;
    return machine.screen.format;
}

void present(const Surface& picture) {
    machine.screen.picture = picture;
    ++machine.screen.frames_presented;
}

bool open_movie(const std::filesystem::path& path) {
    if (!machine.movie.length_ms) return false;
    machine.movie.opened = path;
    machine.movie.opened_at_ms = milliseconds();
    return true;
}

void place_movie(MovieSize) {}

bool movie_playing() {
    // A movie of 2000 ms opened at 500 plays up to 2499. If its length has been emptied since, the
    // comparison is false and it counts as ended.
    return machine.movie.opened && milliseconds() - machine.movie.opened_at_ms < machine.movie.length_ms;
}

void close_movie() { machine.movie.opened.reset(); }

}  // namespace platform
