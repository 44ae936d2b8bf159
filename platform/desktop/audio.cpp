// The sound output, through SDL, whose callback runs the mixer on a thread of its own.
#include "platform/audio.h"

#include <SDL.h>

#include <mutex>

namespace platform {
namespace {

constexpr u16 BUFFER_FRAMES = 512;  // 23 ms

SDL_AudioDeviceID device = 0;
std::mutex mixer_mutex;
Mixer mixer;

void fill_buffer(void*, u8* buffer, int size) {
    const std::lock_guard lock(mixer_mutex);
    mixer.mix({reinterpret_cast<StereoFrame*>(buffer), size / sizeof(StereoFrame)});
}

}  // namespace

AudioStatus open_audio() {
    if (device != 0) return AudioStatus::READY;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return AudioStatus::NO_DEVICE;
    const SDL_AudioSpec format = {.freq = OUTPUT_RATE,
                                  .format = AUDIO_S16SYS,
                                  .channels = 2,
                                  .samples = BUFFER_FRAMES,
                                  .callback = fill_buffer};
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) return AudioStatus::NO_DEVICE;
    SDL_PauseAudioDevice(device, 0);
    return AudioStatus::READY;
}

void close_audio() {
    if (device != 0) SDL_CloseAudioDevice(device);
    device = 0;
    mixer = {};
}

bool load_voice(int voice, const Sound& sound) {
    const std::lock_guard lock(mixer_mutex);
    mixer.load(voice, sound);
    return true;
}

void unload_voice(int voice) {
    const std::lock_guard lock(mixer_mutex);
    mixer.unload(voice);
}

bool start_voice(int voice, const Playback& playback) {
    if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING) return false;  // it has been pulled out
    const std::lock_guard lock(mixer_mutex);
    mixer.start(voice, playback);
    return true;
}

void stop_voice(int voice) {
    const std::lock_guard lock(mixer_mutex);
    mixer.stop(voice);
}

}  // namespace platform
