// The entries of the key and button lists. The settings file stores their positions: never reorder them.
#pragma once

#include <array>

#include "platform/types.h"

struct KeyName {
    const char* name;
    s32 code;  // as the game's input reads it
};

// Entry 0 of each action's list.
inline constexpr std::array default_key_texts = {"(8,UP)",    "(5,2,DOWN)",   "(6,RIGHT)", "(4,LEFT)",
                                                 "(SPACE,Z)", "(SHIFT,CTRL)", "(X)",       "(C)"};

// Entries 1 and up of every key list.
inline constexpr auto key_name_table = std::to_array<KeyName>({
    {"A", 0x1E},         {"B", 0x30},        {"C", 0x2E},         {"D", 0x20},          {"E", 0x12},
    {"F", 0x21},         {"G", 0x22},        {"H", 0x23},         {"I", 0x17},          {"J", 0x24},
    {"K", 0x25},         {"L", 0x26},        {"M", 0x32},         {"N", 0x31},          {"O", 0x18},
    {"P", 0x19},         {"Q", 0x10},        {"R", 0x13},         {"S", 0x1F},          {"T", 0x14},
    {"U", 0x16},         {"V", 0x2F},        {"W", 0x11},         {"X", 0x2D},          {"Y", 0x15},
    {"Z", 0x2C},         {"RETURN", 0x1C},   {"L_SHIFT", 0x2A},   {"R_SHIFT", 0x36},    {"L_CTRL", 0x1D},
    {"R_CTRL", 0x9D},    {"SPACE", 0x39},    {"0(TEN_K)", 0x52},  {"1(TEN_K)", 0x4F},   {"2(TEN_K)", 0x50},
    {"3(TEN_K)", 0x51},  {"4(TEN_K)", 0x4B}, {"5(TEN_K)", 0x4C},  {"6(TEN_K)", 0x4D},   {"7(TEN_K)", 0x47},
    {"8(TEN_K)", 0x48},  {"9(TEN_K)", 0x49}, {"SEMICOLON", 0x27}, {"APOSTROPHE", 0x28}, {"GRAVE", 0x29},
    {"BACKSLASH", 0x2B}, {"COMMA','", 0x33}, {"PERIOD'.'", 0x34}, {"SLASH", 0x35},      {"UP", 0xC8},
    {"DOWN", 0xD0},      {"RIGHT", 0xCD},    {"LEFT", 0xCB},
});

inline constexpr std::array button_name_table = {"DEFULT",   "BUTTON 1", "BUTTON 2", "BUTTON 3", "BUTTON 4",
                                                 "BUTTON 5", "BUTTON 6", "BUTTON 7", "BUTTON 8"};
