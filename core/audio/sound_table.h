// The sound pack's table: which resource each piece of music and each effect is, and in what format.
#pragma once

#include <optional>

#include "platform/mixer.h"

constexpr int FIRST_EFFECT_RECORD = 16;  // the music's records come before it

// Nothing when the record is impossible, or its resource is not there.
std::optional<platform::Sound> find_sound(int record);
// 0 when there is none.
int cd_track_of(int music);
