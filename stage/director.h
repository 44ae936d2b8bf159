// What others may ask of the stage director.
#pragma once

#include "core/actors/actors.h"
#include "core/data/stage_state.h"

enum DirectorState : u8 { DIRECTOR_FADE_IN, DIRECTOR_PLAYING, DIRECTOR_GAME_OVER, DIRECTOR_STAGE_CLEAR };

struct Director {
    Actor& self;
    u8& set_up = self.b0;
    u8& state = self.b2;
    u8& brightness = self.b3;  // percent
    u8& black_frames = self.b4;
};

inline u8& director_state() { return Director{actors[director_slot]}.state; }

// Ends the stage as won.
inline void clear_stage() { director_state() = DIRECTOR_STAGE_CLEAR; }
