// Paces a stage's script, and hands each command byte to the stage's interpreter.
#pragma once

#include "platform/types.h"

// A command byte for each step.
using StageScript = Bytes;
// The same in blocks of 32 bytes, which are played in random order, each until its enemies are gone.
using EnemyBlockScript = Bytes;

inline StageScript stage_script_data;
inline s32 stage_script_pos = 0;
inline s32 stage_script_timer = 0;     // updates until the next byte
inline s32 stage_script_interval = 7;  // updates between two bytes
inline bool stage_end_flag = false;    // the script has ended its stage
inline bool script_hold = false;

// Whether the current stage can be played from `script`: an interpreter needs its end command.
bool script_suits_stage(StageScript script);

// Readies the reader for a new stage.
void start_stage_script(StageScript script);
// One update of the reader. Once it has read the last byte it stays there.
void read_stage_script(StageScript script);
// The same for a script of blocks.
void read_enemy_blocks(EnemyBlockScript blocks);

// The stages' interpreters. Defined above this layer, where the enemies are known.
void exec_stage0_script_command(u8 command);
void exec_stage1_script_command(u8 command);
void exec_stage2_script_command(u8 command);
void exec_stage6_script_command(u8 command);
void exec_stage8_script_command(u8 command);
