// The settings-and-scores record that the game and the settings tool share.
#pragma once

#include <array>

#include "platform/types.h"

enum RendererKind : s32 { RENDERER_SYSTEM, RENDERER_VRAM, RENDERER_D3D, RENDERER_D3D_FULL };
enum SoundMode : s32 { SOUND_MODE_WAV, SOUND_MODE_OFF, SOUND_MODE_CD };

// Indexes key_choice and key_code. The last four are also the pad's buttons.
enum AssignAction {
    ASSIGN_UP,
    ASSIGN_DOWN,
    ASSIGN_RIGHT,
    ASSIGN_LEFT,
    ASSIGN_A,
    ASSIGN_B,
    ASSIGN_C,
    ASSIGN_D
};

constexpr u32 SAVE_DATA_MAGIC = 0x22362067;
constexpr u32 HIGH_SCORE_MASK = 0x5AC3;
constexpr int SAVE_DATA_SIZE = 308;
constexpr s32 DEFAULT_CD_DRIVE = 255;

// The same image in memory and on disk. The initialisers are the game's defaults.
struct SaveData {
    u32 magic = SAVE_DATA_MAGIC;
    s32 fast_screen = 0;    // not 0: the 320x240 mode; 0: 640x480
    s32 present_scale = 2;  // in 640x480: 2 doubles the picture, 1 centres it
    s32 translucency_off = 0;
    s32 display_cycle = 1;  // where the HOME key stands in its cycle
    s32 renderer = RENDERER_SYSTEM;
    s32 draw_rate = 1;  // ticks per drawn frame
    s32 sound_mode = SOUND_MODE_WAV;
    std::array<u32, 8> stored_high_scores = {HIGH_SCORE_MASK, HIGH_SCORE_MASK, HIGH_SCORE_MASK,
                                             HIGH_SCORE_MASK, HIGH_SCORE_MASK, HIGH_SCORE_MASK,
                                             HIGH_SCORE_MASK, HIGH_SCORE_MASK};
    s32 cd_drive = DEFAULT_CD_DRIVE;  // otherwise a drive letter, 0 for A
    s32 force_feedback = 0;
    s32 joypad_mode = 6;     // the settings tool's own: 6 off, 4 on
    s32 effect_volume = 95;  // percent
    s32 reserved_50 = 5;
    s32 ship = 0;
    std::array<s32, 3> reserved_58{};
    s32 game_level = 4;
    s32 games_started = 0;
    s32 reserved_6c = 0;
    s32 effect_flags = 0x73;  // derived from graphics_level
    s32 graphics_level = 6;
    std::array<s32, 14> reserved_78{};
    s32 option_e = 1;
    std::array<s32, 8> key_choice{};  // 0: the default keys; otherwise key_code counts
    std::array<s32, 4> reserved_d4{};
    std::array<s32, 4> button_choice{};  // 0: the default buttons; otherwise button_mask counts
    std::array<s32, 8> key_code{};
    std::array<s32, 4> reserved_114{};
    std::array<u32, 4> button_mask{};

    bool operator==(const SaveData&) const = default;
};
static_assert(sizeof(SaveData) == SAVE_DATA_SIZE);

inline SaveData save_data;

// Whether frames go through the 3D device, at 640x480.
inline bool uses_3d_renderer() { return save_data.renderer >= RENDERER_D3D; }
