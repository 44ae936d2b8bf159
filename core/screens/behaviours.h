// The behaviours of the screens. Each runs one update of the current actor.
#pragma once

void update_title_screen();
void update_result_screen();
void update_logo_screen();
void update_clear_picture_screen();
void update_staff_roll();
void update_staff_line();
void update_warp_sprite();
void update_menu_screen();
void update_model_viewer();
void update_movie_player();
