// Sees a movie through: until it ends, or the player has had enough of it.
#include "core/screens/movie_player.h"

#include "core/data/ending.h"
#include "core/data/program.h"
#include "core/input/input.h"
#include "core/screens/behaviours.h"
#include "core/screens/screen.h"
#include "platform/movie.h"

namespace {

// Steps a movie from placing through starting and playing to closing, one state at a time, then
// ends the scene. open_movie runs apart from the controller and leaves its result in
// movie_is_open, which each update checks first. A movie that failed to open thus goes straight to
// closing and on to the end scene. The destination travels in the actor, where movie_player_for
// puts it.
enum State : u8 { PLACING_ON_DESKTOP = 0, STARTING, PLAYING, CLOSING, PLACING_AT_VGA_SIZE = 10 };

struct MoviePlayer {
    Actor& self;
    u8& state = self.b0;
    s32& end_scene = self.d0;
};

bool movie_is_open = false;

void place(MoviePlayer player, platform::MovieSize size) {
    platform::place_movie(size);
    player.state = STARTING;
}

}  // namespace

Actor movie_player_for(Scene end_scene) {
    Actor actor{.type = ACTOR_MOVIE_PLAYER};
    // The view refers to the local actor, so the two assignments below fill the very actor that is
    // returned.
    MoviePlayer player{actor};
    player.state = PLACING_AT_VGA_SIZE;
    player.end_scene = end_scene;
    return actor;
}

void open_movie(std::string_view file_name) {
    const auto path = program_folder / file_name;
    movie_is_open = platform::open_movie(path);
    if (!movie_is_open) report_warning("Cannot play " + path.string() + "; skipping it.");
}

void update_movie_player() {
    MoviePlayer player{cur};
    ignore_pause_key();
    if (!movie_is_open) player.state = CLOSING;
    switch (player.state) {
        case PLACING_ON_DESKTOP: return place(player, platform::MovieSize::DESKTOP);
        case PLACING_AT_VGA_SIZE: return place(player, platform::MovieSize::VGA);
        case STARTING:
            // Waiting here for playback to begin keeps a movie that is slow to start from being
            // taken for one that has ended.
            if (platform::movie_playing()) player.state = PLAYING;
            break;
        case PLAYING:
            // Any input bit at all ends the movie, not just the trigger.
            if (!platform::movie_playing() || input_word != 0) player.state = CLOSING;
            break;
        case CLOSING:
            platform::close_movie();
            movie_is_open = false;
            end_screen(static_cast<Scene>(player.end_scene));
            break;
    }
}
