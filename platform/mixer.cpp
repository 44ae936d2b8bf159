// Mixes sixteen voices of PCM into one stereo stream.
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Each loaded voice steps through its PCM at the sound's own rate, interpolating between
// neighbouring frames, and mix() adds the playing voices up at OUTPUT_RATE. load() must come
// before start(), since a voice without frames does not play, and loading again silences the
// voice. Sums stay in floats until every voice is in, and are cut to 16 bits last.
constexpr u32 LOWEST_RATE = 100;
constexpr u32 HIGHEST_RATE = 200000;
constexpr std::size_t BLOCK_FRAMES = 256;

// 2000 units are a factor of ten, so -2000 gives 0.1.
float gain_of(int volume) {
    if (volume <= SILENT_VOLUME) return 0;
    return std::pow(10.0f, static_cast<float>(std::min(volume, 0)) / 2000);
}

// Both widths share the 16-bit scale: an 8-bit 0 becomes -32768, 128 becomes 0 and 255 becomes
// 32512.
float sample_at(const u8* bytes, u32 bits) {
    return static_cast<float>(bits == 8 ? (bytes[0] - 128) * 256
                                        : static_cast<s16>(bytes[0] | bytes[1] << 8));
}

s16 saturated(float sum) { return static_cast<s16>(std::clamp(sum, -32768.0f, 32767.0f)); }

}  // namespace

bool SoundFormat::playable() const {
    return (channels == 1 || channels == 2) && (bits == 8 || bits == 16) && rate >= LOWEST_RATE &&
           rate <= HIGHEST_RATE;
}

void Mixer::load(int voice, const Sound& sound) {
    unload(voice);
    if (!sound.format.playable()) return;
    voices_[voice].sound = sound;
    // The division drops an incomplete last frame, so frame() does not read past the samples.
    voices_[voice].frame_count = sound.samples.size() / sound.format.frame_size();
}

void Mixer::start(int voice, const Playback& playback) {
    Voice& started = voices_[voice];
    const float gain = gain_of(playback.volume);
    // A pan of 2000 leaves the left 0.1 of the gain and the right all of it.
    started.gain = {gain * gain_of(-playback.pan), gain * gain_of(playback.pan)};
    started.position = 0;
    started.loop = playback.loop;
    started.playing = started.frame_count > 0;
}

void Mixer::mix(std::span<StereoFrame> output) {
    while (!output.empty()) {
        std::array<Level, BLOCK_FRAMES> sums{};
        const std::size_t count = std::min(output.size(), sums.size());
        for (Voice& voice : voices_) voice.add_to(std::span(sums).first(count));
        for (std::size_t i = 0; i < count; ++i)
            output[i] = {saturated(sums[i].left), saturated(sums[i].right)};
        output = output.subspan(count);
    }
}

// Past its end a sound is silence, or its own beginning when it loops.
Mixer::Level Mixer::Voice::frame(u64 index) const {
    if (index == frame_count) return loop ? frame(0) : Level{};
    const SoundFormat& format = sound.format;
    const u8* first = sound.samples.data() + index * format.frame_size();
    const u8* last = first + (format.channels - 1) * format.bits / 8;
    return {sample_at(first, format.bits), sample_at(last, format.bits)};
}

void Mixer::Voice::add_to(std::span<Level> sums) {
    const u64 end = frame_count * OUTPUT_RATE;
    for (Level& sum : sums) {
        if (!playing) return;
        // At a rate of 11025 the second output frame has position 11025, midway between frames 0
        // and 1.
        const Level from = frame(position / OUTPUT_RATE), to = frame(position / OUTPUT_RATE + 1);
        const float between = static_cast<float>(position % OUTPUT_RATE) / OUTPUT_RATE;
        sum.left += (from.left + (to.left - from.left) * between) * gain.left;
        sum.right += (from.right + (to.right - from.right) * between) * gain.right;

        position += sound.format.rate;
        if (position >= end) {
            // Keeping the overshoot holds a loop in time. The divisor is not 0, as start() plays
            // only voices that have frames.
            position %= end;
            playing = loop;
        }
    }
}

}  // namespace platform
