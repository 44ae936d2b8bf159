// Keys by the codes that the settings file stores.
#pragma once

#include "platform/types.h"

namespace platform {

// Only the keys that the game itself asks for have names.
enum Key : u8 {
    KEY_ESCAPE = 0x01,
    KEY_LEFT_CTRL = 0x1D,
    KEY_LEFT_SHIFT = 0x2A,
    KEY_Z = 0x2C,
    KEY_X = 0x2D,
    KEY_C = 0x2E,
    KEY_RIGHT_SHIFT = 0x36,
    KEY_SPACE = 0x39,
    KEY_F1 = 0x3B,
    KEY_F2,
    KEY_F3,
    KEY_F4,
    KEY_F5,
    KEY_F6,
    KEY_F7,
    KEY_F8,
    KEY_F9,
    KEY_F10,
    KEY_PAD_8 = 0x48,
    KEY_PAD_4 = 0x4B,
    KEY_PAD_5 = 0x4C,
    KEY_PAD_6 = 0x4D,
    KEY_PAD_2 = 0x50,
    KEY_F11 = 0x57,
    KEY_F12 = 0x58,
    KEY_RIGHT_CTRL = 0x9D,
    KEY_HOME = 0xC7,
    KEY_UP = 0xC8,
    KEY_LEFT = 0xCB,
    KEY_RIGHT = 0xCD,
    KEY_DOWN = 0xD0,
};

}  // namespace platform
