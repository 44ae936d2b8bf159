// A drive that plays the tracks of an audio CD.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// Drives are lettered from D, and a disc image (CUE/BIN) in `image_folder` counts as one after the real ones.
// Without a letter, the first is taken.
bool open_cd_drive(std::optional<char> letter, const std::filesystem::path& image_folder);
void close_cd_drive();

enum class DiscState { ABSENT, NOT_READY, READY };
DiscState disc_state();

// Tracks count from 1. One that plays to its end brings Event::CD_TRACK_ENDED; one that is stopped does not.
bool start_cd_track(int track);
void stop_cd_track();

}  // namespace platform
