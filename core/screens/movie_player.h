// The opening and the ending as movies. None ships, so nothing sets the two flags.
#pragma once

#include <string_view>

#include "core/actors/actors.h"
#include "core/data/scene.h"

inline bool opening_movie_flag = false;  // in place of the attract demo
inline bool ending_movie_flag = false;   // in place of the staff roll

// A controller that sees the open movie through, and then goes to `end_scene`.
Actor movie_player_for(Scene end_scene);
// Opens a file of the game's folder. One that cannot be played is reported, and skipped by the controller.
void open_movie(std::string_view file_name);
