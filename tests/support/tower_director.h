// In the tower the director brings no ship and reads no script, so whoever wants to play there does it.
#pragma once

#include "core/actors/script_reader.h"
#include "core/data/scene.h"
#include "stage/director.h"
#include "stage/player/ship.h"

// Call before each tick of the stage but its first.
inline void direct_tower() {
    constexpr s32 STAGE_TIME = 9899;
    const Director director{actors[director_slot]};
    if (!first_of_pair()) return;
    cur = director.self;
    cur_slot = director_slot;
    spawn_cursor = director_slot + 1;
    reset_spawn_template();
    if (!director.set_up) {
        director.set_up = true;
        director.state = DIRECTOR_FADE_IN;
        stage_time_left = STAGE_TIME;
        spawn_player_ship();
    } else {
        read_stage_script(stage_script_data);
    }
}
