// No movie ships with the game, so the desktop has no decoder and can open none.
#include "platform/movie.h"

namespace platform {

bool open_movie(const std::filesystem::path&) { return false; }
void place_movie(MovieSize) {}
bool movie_playing() { return false; }
void close_movie() {}

}  // namespace platform
