// The sound output: the mixer's voices, as the back end plays them.
#pragma once

#include "platform/mixer.h"

namespace platform {

enum class AudioStatus { READY, NO_DEVICE, FAILED };

AudioStatus open_audio();
// Unloads every voice.
void close_audio();

// The samples are played where they lie, and must last until the voice is unloaded.
bool load_voice(int voice, const Sound& sound);
void unload_voice(int voice);
bool start_voice(int voice, const Playback& playback);
void stop_voice(int voice);

}  // namespace platform
