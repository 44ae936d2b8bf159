// Paces a stage's script, and hands each command byte to the stage's interpreter.
#pragma once

#include "platform/types.h"

inline Bytes stage_script_data;
inline s32 stage_script_pos = 0;
inline s32 stage_script_timer = 0;     // updates until the next byte
inline s32 stage_script_interval = 7;  // updates between two bytes
inline bool stage_end_flag = false;    // the script has ended its stage
inline bool script_hold = false;

// Readies the reader for a new stage.
void start_stage_script(Bytes script);
void read_stage_script(Bytes script);
