// Sound effects and music.
#pragma once

#include "platform/types.h"

enum SoundSlot {
    SOUND_SLOT_MUSIC,
    SOUND_SLOT_SHOT0,
    SOUND_SLOT_SHOT1,
    SOUND_SLOT_SHOT2,
    SOUND_SLOT_SHOT3,
    SOUND_SLOT_EXP,
    SOUND_SLOT_MG0,
    SOUND_SLOT_MG1,
    SOUND_SLOT_MG2,
    SOUND_SLOT_BEAM,
    SOUND_SLOT_MECHA,
    SOUND_SLOT_TDOWN,
    SOUND_SLOT_OUT,
    SOUND_SLOT_FIRE,
    SOUND_SLOT_EXP2,
    SOUND_SLOT_EXP3,
    SOUND_SLOT_COUNT
};

// Records of the sound table.
enum Music {
    MUSIC_ORBIT = 0,
    MUSIC_WARNING = 1,
    MUSIC_OCEAN = 2,
    MUSIC_BOSS = 3,
    MUSIC_TOWER = 4,
    MUSIC_SILENCE = 5,
    MUSIC_TITLE = 6,
    MUSIC_WARNING_ALT = 7,
    MUSIC_SECOND_FORM = 8,
    MUSIC_MOON_BASE = 9,
    MUSIC_FORTRESS = 10,
    MUSIC_LAST_FORM = 11,
    MUSIC_ENDING = 12,
};

inline bool sound_enabled = false;
inline s32 master_volume = 100;  // of the effects, in percent
inline Music current_music = MUSIC_ORBIT;
inline bool music_playing = false;

// Restarts the slot's sound. Volume and pan are in hundredths of a decibel: 0 is full and centred.
void play_sound(SoundSlot slot, int volume, int pan = 0, bool loop = false);
void stop_sound(SoundSlot slot);
void play_music(Music music);

// False after a reported failure. Sound that is switched off, or has no device, is no failure: it stays off.
bool init_sound();
bool load_sound_effects();
void release_sound_buffers();
void release_sound();
