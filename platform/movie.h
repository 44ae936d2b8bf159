// The device that plays a movie in the game's window.
#pragma once

#include <filesystem>

namespace platform {

// Opens the file and starts it playing.
bool open_movie(const std::filesystem::path& path);
// Puts the movie at the window's origin: as large as the desktop, or at 640x480.
enum class MovieSize { DESKTOP, VGA };
void place_movie(MovieSize size);
bool movie_playing();
void close_movie();

}  // namespace platform
