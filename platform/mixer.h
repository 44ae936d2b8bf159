// Mixes sixteen voices of PCM into one stereo stream.
#pragma once

#include <array>
#include <span>

#include "platform/types.h"

namespace platform {

constexpr int VOICE_COUNT = 16;
constexpr int OUTPUT_RATE = 22050;
constexpr int SILENT_VOLUME = -10000;

// Samples are 8-bit unsigned or 16-bit signed little-endian.
struct SoundFormat {
    u32 channels = 1;
    u32 rate = OUTPUT_RATE;
    u32 bits = 8;

    u32 frame_size() const { return channels * bits / 8; }
    bool playable() const;
};

struct Sound {
    SoundFormat format;
    Bytes samples;
};

// In hundredths of a decibel. A volume above 0 is full; a pan takes that much from the other side.
struct Playback {
    int volume = 0;
    int pan = 0;  // negative: to the left
    bool loop = false;
    bool operator==(const Playback&) const = default;
};

struct StereoFrame {
    s16 left, right;
};

class Mixer {
public:
    // A sound in a format that is not playable leaves the voice empty.
    void load(int voice, const Sound& sound);
    void unload(int voice) { voices_[voice] = {}; }
    // Always from the beginning.
    void start(int voice, const Playback& playback);
    void stop(int voice) { voices_[voice].playing = false; }
    bool playing(int voice) const { return voices_[voice].playing; }

    void mix(std::span<StereoFrame> output);

private:
    struct Level {
        float left = 0, right = 0;
    };
    struct Voice {
        Sound sound;
        u64 frame_count = 0;
        u64 position = 0;  // in 1 / OUTPUT_RATE of a frame, so that every rate steps exactly
        Level gain;
        bool loop = false;
        bool playing = false;

        Level frame(u64 index) const;
        void add_to(std::span<Level> sums);
    };

    std::array<Voice, VOICE_COUNT> voices_;
};

}  // namespace platform
