// Keyboard and joystick, folded into one word a tick.
#pragma once

#include "platform/keys.h"
#include "platform/types.h"

enum InputBit : u16 {
    INPUT_RIGHT = 0x001,
    INPUT_LEFT = 0x002,
    INPUT_UP = 0x004,
    INPUT_DOWN = 0x008,
    INPUT_A = 0x010,
    INPUT_B = 0x020,
    INPUT_ABORT = 0x040,
    INPUT_HOME = 0x080,
    INPUT_ESCAPE = 0x100,
    INPUT_C = 0x400,
    INPUT_D = 0x800,
};
constexpr u16 INPUT_DIRECTIONS = INPUT_RIGHT | INPUT_LEFT | INPUT_UP | INPUT_DOWN;

// What is held now. Whoever needs an edge keeps the earlier state.
inline u16 input_word = 0;
inline bool held(InputBit bit) { return (input_word & bit) != 0; }

// The real keyboard at this moment, whatever a replay says: for ESC and the function keys.
bool key_held(platform::Key key);

// Chooses the joystick and takes its centre: where it rests, if button 1 or 2 is held.
void find_joystick();

bool init_input();
void release_input();
void read_input();
