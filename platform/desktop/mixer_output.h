// What the event loop does for the mixer's output.
#pragma once

namespace platform {

// Opens a lost output again, at most once a second, and never waits for it.
void keep_sound_playing();

}  // namespace platform
