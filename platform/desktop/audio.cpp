// The sound output, through SDL, whose callback runs the mixer on a thread of its own.
#include "platform/audio.h"

#include <SDL.h>

#include <mutex>

#include "platform/desktop/audio_output.h"
#include "platform/desktop/mixer_output.h"

namespace platform {
namespace {

constexpr u16 BUFFER_FRAMES = 512;  // 23 ms

std::mutex mixer_mutex;
// Outlives every output that is opened on it, so that the voices go on where they were on the next one.
Mixer mixer;

void fill_buffer(void*, u8* buffer, int size) {
    const std::lock_guard lock(mixer_mutex);
    mixer.mix({reinterpret_cast<StereoFrame*>(buffer), size / sizeof(StereoFrame)});
}

AudioOutput output({.freq = OUTPUT_RATE,
                    .format = AUDIO_S16SYS,
                    .channels = 2,
                    .samples = BUFFER_FRAMES,
                    .callback = fill_buffer});

}  // namespace

AudioStatus open_audio() {
    if (output.device() != 0) return AudioStatus::READY;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return AudioStatus::NO_DEVICE;
    if (!output.open()) {
        output.close();
        return AudioStatus::NO_DEVICE;
    }
    return AudioStatus::READY;
}

void close_audio() {
    output.close();
    mixer = {};
}

void keep_sound_playing() { output.keep_playing(); }

bool load_voice(int voice, const Sound& sound) {
    const std::lock_guard lock(mixer_mutex);
    mixer.load(voice, sound);
    return true;
}

void unload_voice(int voice) {
    const std::lock_guard lock(mixer_mutex);
    mixer.unload(voice);
}

// Started even without an output, so that music begun meanwhile is heard once one is back. The false of a
// lost output makes the game load its effects again, as it would for any other failure to play.
bool start_voice(int voice, const Playback& playback) {
    {
        const std::lock_guard lock(mixer_mutex);
        mixer.start(voice, playback);
    }
    return output.keep_playing();
}

void stop_voice(int voice) {
    const std::lock_guard lock(mixer_mutex);
    mixer.stop(voice);
}

}  // namespace platform
