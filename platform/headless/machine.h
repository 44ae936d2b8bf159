// The machine that the headless back end pretends to be. Tests and tools script it and look into it here.
#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/cd_drive.h"
#include "platform/controls.h"
#include "platform/force_device.h"
#include "platform/system.h"
#include "platform/window.h"

namespace platform::headless {

struct Clock {
    u32 now_ms = 0;  // moves only while the game sleeps or waits
    u32 tick_count = 1;
    int event_waits = 0;
};

struct Screen {
    bool window_refused = false;
    bool refused = false;  // also while lost surfaces are to be restored
    bool has_small_mode = true;
    bool mode_refused = false;
    PixelFormat format = PixelFormat::RGB565;

    bool window_open = false;
    std::optional<Surface> picture;  // the last one presented
    int frames_presented = 0;
};

struct Controls {
    KeyboardState keys;
    bool keyboard_refused = false;
    int keyboard_reads_to_fail = 0;
    std::array<std::optional<PadState>, 2> pads;
};

struct StartedVoice {
    int voice;
    Playback playback;
    bool operator==(const StartedVoice&) const = default;
};

struct Speakers {
    AudioStatus status = AudioStatus::READY;
    bool loads_fail = false;
    int starts_to_fail = 0;
    bool recording = false;  // the voices advance only while it is

    Mixer mixer;
    std::array<std::optional<Sound>, VOICE_COUNT> loaded;
    int load_count = 0;
    std::vector<StartedVoice> started;
    std::vector<StereoFrame> recorded;
    u64 recorded_ms = 0;
};

struct ForceStick {
    bool attached = false;
    std::map<int, EffectCreation> refusals;  // by effect number
    bool acquired = false;                   // clear it to make a start fail

    bool open = false;
    std::map<int, ForceEffect> effects;
    std::vector<int> started, stopped;
};

struct CdPlayer {
    int track_count = 0;  // 0: no disc
    int queries_until_ready = 0;

    bool open = false;
    std::optional<char> letter;
    std::optional<int> playing;
    std::vector<int> started;
};

struct MoviePlayer {
    std::optional<u32> length_ms;  // of any movie; without one, none can be opened

    std::optional<std::filesystem::path> opened;
    u32 opened_at_ms = 0;
};

struct Machine {
    Level level = LEVEL_FULL;
    Clock clock;
    std::deque<Event> events;
    Screen screen;
    Controls controls;
    Speakers speakers;
    ForceStick force_stick;
    CdPlayer cd;
    MoviePlayer movie;
    std::vector<std::string> messages;  // the texts of the boxes shown
};

inline Machine machine;

}  // namespace platform::headless
