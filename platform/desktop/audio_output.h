// An SDL audio output that opens again after its device, or the sound server behind it, has gone.
#pragma once

#include <SDL.h>

#include "platform/types.h"

namespace platform {

class AudioOutput {
public:
    // The format's callback, if it has one, is the output's for as long as it is open.
    explicit AudioOutput(const SDL_AudioSpec& format) : format_(format) {}
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the default output, playing.
    bool open();
    void close();
    SDL_AudioDeviceID device() const { return device_; }

    // SDL marks a device that is pulled out, or whose server has gone, as stopped before it says so by an
    // event, so its state is enough to go by.
    bool lost() const {
        return wanted_ && (device_ == 0 || SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_PLAYING);
    }
    // Closes an output that is lost, and tries to open one at most once a second. True when one plays.
    bool keep_playing();

private:
    bool try_open();

    SDL_AudioSpec format_;
    SDL_AudioDeviceID device_ = 0;
    bool wanted_ = false;  // opened, and not closed since
    u64 last_try_ms_ = 0;
};

}  // namespace platform
