// The commands of the last stage, which is one long duel.
#include "core/actors/script_reader.h"
#include "core/audio/sound.h"
#include "stage/boss_entries.h"
#include "stage/scripts/waves.h"

void exec_stage8_script_command(u8 command) {
    switch (command) {
        case SCRIPT_BOSS_WARNING: return play_music(MUSIC_WARNING);
        case SCRIPT_BOSS: return spawn_final_boss();
        default: return exec_closing_command(command);
    }
}
