// Which scene runs, and the clock that it runs by.
#pragma once

#include "platform/types.h"

enum Scene : u8 {
    SCENE_STAGE = 0,
    SCENE_TITLE = 1,
    SCENE_RESULT = 2,
    SCENE_LOGO = 3,
    SCENE_AREA_CLEAR = 4,
    SCENE_STAGE_ENTRY = 5,
    SCENE_FINAL_CLEAR = 7,
    SCENE_MENU = 10,
    SCENE_TO_TITLE = 11,
    SCENE_OPENING_MOVIE = 12,
    SCENE_OPENING_MOVIE_END = 13,
    SCENE_ENDING_MOVIE = 14,
    SCENE_ENDING_MOVIE_END = 15,
    SCENE_MODEL_VIEWER = 32,
};

enum PauseLatch : u8 {
    PAUSE_RUNNING = 0x00,  // ESC not yet seen released
    PAUSE_ARMED = 0x01,
    PAUSE_RESUMED = 0x40,  // until the stage director has seen it
    PAUSE_FOCUS_LOST = 0x60,
    PAUSE_HELD = 0x80,  // paused, ESC still down
    PAUSE_WAITING = 0x81,
};

inline Scene scene = SCENE_LOGO;
inline Scene next_scene = SCENE_STAGE;
inline bool scene_active = false;

// Ticks come in pairs. Most actors run on the first tick only, which is called an update.
inline s32 tick_phase = 0;
inline s32 scene_tick = 0;  // updates since the scene's load

inline PauseLatch pause_latch = PAUSE_RUNNING;
inline s32 draw_countdown = 1;  // ticks until the next drawn frame
inline s32 tick_rate = 106;     // a tick lasts 2000 / tick_rate ms

inline bool first_of_pair() { return tick_phase == 0; }
inline bool odd_update() { return (scene_tick & 1) != 0; }

// The scene ends with this tick.
inline void leave_scene_for(Scene next) {
    scene_active = false;
    next_scene = next;
}
