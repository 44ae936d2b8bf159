// An SDL audio output that opens again after its device, or the sound server behind it, has gone.
#include "platform/desktop/audio_output.h"

namespace platform {
namespace {

// A server that is down refuses at once, so a try takes no time from the tick; it is only pointless to
// ask more often.
constexpr u64 MS_BETWEEN_TRIES = 1000;

}  // namespace

bool AudioOutput::open() {
    close();
    wanted_ = true;
    return try_open();
}

void AudioOutput::close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    wanted_ = false;
}

bool AudioOutput::try_open() {
    last_try_ms_ = SDL_GetTicks64();
    // A default output that the server starts again, or a device put back, is found under the same null name.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format_, nullptr, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
    return device_ != 0;
}

bool AudioOutput::keep_playing() {
    if (!wanted_) return false;
    if (!lost()) return true;
    // The callback then stops, and whatever it fills stays where it was until the output is back.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (SDL_GetTicks64() - last_try_ms_ < MS_BETWEEN_TRIES) return false;
    return try_open();
}

}  // namespace platform
