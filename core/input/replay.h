// Recorded input, as the attract demo plays it.
#pragma once

#include <array>

#include "platform/types.h"

constexpr int REPLAY_BLOCK_SIZE = 86400;
constexpr int REPLAY_HEADER_DWORDS = 16;
constexpr int REPLAY_SLOT_COUNT = 12;

// The header, then one input word for each tick of a stage.
using ReplayBlock = std::array<u32, REPLAY_BLOCK_SIZE / 4>;
enum ReplayHeaderWord { REPLAY_SEED, REPLAY_SEED_COPY, REPLAY_DIFFICULTY, REPLAY_OPTION_E };

inline ReplayBlock replay_buffer{};
inline s32 replay_cursor = REPLAY_HEADER_DWORDS;
inline Bytes demo_replays;

// The block that belongs to the current draw rate and place in the stage order.
int replay_slot_index();
// Loads a block of demo_replays, and takes the seed, the difficulty and option E from its header.
void start_replay(int slot);

// This tick's recorded input; nothing once the block has run out.
u16 next_replay_input();
void record_replay_input(u16 word);
