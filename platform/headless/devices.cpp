// The headless machine's controls, speakers and CD drive.
#include "platform/headless/machine.h"

namespace platform {

using headless::machine;

namespace {

// Whether a fault that was ordered for so many calls strikes this one.
bool strikes(int& calls_left) {
    // A count of 2 fails two calls and lets the third through.
    if (calls_left <= 0) return false;
    --calls_left;
    return true;
}

bool log_force_call(std::vector<int>& log, int number) {
    // A refused call is not logged, so the logs hold only the starts and stops that succeeded.
    // Neither the effect's existence nor `open` is checked.
    if (machine.force_stick.acquired) log.push_back(number);
    return machine.force_stick.acquired;
}

}  // namespace

bool open_keyboard() { return !machine.controls.keyboard_refused; }

std::optional<KeyboardState> read_keyboard() {
    if (strikes(machine.controls.keyboard_reads_to_fail)) return std::nullopt;
    return machine.controls.keys;
}

// An index other than 0 or 1 throws.
std::optional<PadState> read_pad(int index) { return machine.controls.pads.at(index); }
void close_pads() {}

bool open_force_device() {
    headless::ForceStick& stick = machine.force_stick;
    // Assigned from right to left: an unattached stick ends up neither open nor acquired, and the
    // call returns false.
    return stick.open = stick.acquired = stick.attached;
}

void close_force_device() {
    machine.force_stick.open = false;
    machine.force_stick.effects.clear();
}

EffectCreation create_force_effect(int number, const ForceEffect& effect) {
    headless::ForceStick& stick = machine.force_stick;
    // Asked with contains() first, as indexing alone would add an entry for a number that has
    // none.
    if (stick.refusals.contains(number)) return stick.refusals[number];
    stick.effects[number] = effect;
    return EffectCreation::CREATED;
}

bool start_force_effect(int number) { return log_force_call(machine.force_stick.started, number); }
bool stop_force_effect(int number) { return log_force_call(machine.force_stick.stopped, number); }
// Undoes a cleared `acquired`, but only while the stick is still attached.
void reacquire_force_device() { machine.force_stick.acquired = machine.force_stick.attached; }

AudioStatus open_audio() { return machine.speakers.status; }

void close_audio() {
    for (int voice = 0; voice < VOICE_COUNT; ++voice) unload_voice(voice);
}

bool load_voice(int voice, const Sound& sound) {
    // A refused load leaves the voice's earlier sound in place.
    if (machine.speakers.loads_fail) return false;
    machine.speakers.mixer.load(voice, sound);
    machine.speakers.loaded[voice] = sound;
    ++machine.speakers.load_count;
    return true;
}

void unload_voice(int voice) {
    machine.speakers.mixer.unload(voice);
    machine.speakers.loaded[voice].reset();
}

bool start_voice(int voice, const Playback& playback) {
    // A failed start reaches neither the mixer nor the log.
    if (strikes(machine.speakers.starts_to_fail)) return false;
    machine.speakers.mixer.start(voice, playback);
    machine.speakers.started.push_back({voice, playback});
    return true;
}

void stop_voice(int voice) { machine.speakers.mixer.stop(voice); }

bool open_cd_drive(std::optional<char> letter, const std::filesystem::path&) {
    machine.cd.letter = letter;
    return machine.cd.open = true;
}

void close_cd_drive() {
    stop_cd_track();
    machine.cd.open = false;
}

DiscState disc_state() {
    if (machine.cd.track_count == 0) return DiscState::ABSENT;
    // With queries_until_ready at 2, two queries answer NOT_READY and the third READY. Without a
    // disc the count stays untouched.
    return strikes(machine.cd.queries_until_ready) ? DiscState::NOT_READY : DiscState::READY;
}

bool start_cd_track(int track) {
    // Tracks count from 1. Readiness is not asked about here, so a disc that disc_state() would
    // still call NOT_READY plays too.
    if (track < 1 || track > machine.cd.track_count) return false;
    machine.cd.playing = track;
    machine.cd.started.push_back(track);
    return true;
}

void stop_cd_track() { machine.cd.playing.reset(); }

}  // namespace platform
