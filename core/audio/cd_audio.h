// Music from the tracks of an audio CD. A failure is never reported: the game goes on without music.
#pragma once

#include "platform/types.h"

// `drive` is 0 for A, or DEFAULT_CD_DRIVE. All say true also when there is nothing to do.
bool open_cd_audio(s32 drive);
bool play_cd_track(int track);
bool stop_cd_audio();
void close_cd_audio();

// For when a track has played to its end.
void repeat_cd_track();
