// The commands of the ocean stage.
#include <optional>

#include "core/actors/script_reader.h"
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "core/data/stage_state.h"
#include "render/sheets.h"
#include "stage/boss_entries.h"
#include "stage/caption.h"
#include "stage/scripts/waves.h"

namespace {

// Turns the script's command bytes for the ocean into enemies and the boss's entrance. Numbers
// that the switch does not list go to exec_patrol_command, so a shared command listed here
// replaces the common version for this stage. What sets the drop attackers apart is their stopping
// height and their attack.
enum Command : u8 {
    MISSILE_CHARGER = 25,
    DIVER_PAIR = 26,
    ANY_DROP_ATTACKER = 27,
    HOMING_DROP_ATTACKER = 28,
    GUIDED_DROP_ATTACKER = 29,
    SPREAD_DROP_ATTACKER = 30,
};

constexpr int SHEET_HIGH_VIEW = 3;  // the flagship takes it over

constexpr Strength DIVER = {200, 200}, TOUGH_DIVER = {200, 250};

// It stops at `lowest_y`, or up to `spread` - 1 above it.
void send_drop_attacker(int lowest_y, int spread, std::optional<DropAttack> attack) {
    const s32 x = random_below(160) - 80;
    prepare_enemy(ACTOR_DROP_ATTACKER, {x, -400 - random_below(40)}, {80, 250});
    const DropAttacker attacker{spawn};
    // With -32 and 40 the height falls between -71 and -32. All the callers' pairs share the upper
    // end of -71 and differ only in how low the attacker may come.
    attacker.stop_height = biased_byte(lowest_y - random_below(spread));
    // With no attack given, one is drawn from 0 to 2, which relies on the attacks being numbered
    // that way.
    attacker.attack = attack ? int{*attack} : random_below(3);
    spawn_root_actor();
}

void warn_of_boss() {
    // The sheet is changed at the warning, ahead of the separate command that spawns the boss.
    swap_sheet(SHEET_HIGH_VIEW, "IDB_SPR-B03");
    spawn_boss_caption(CAPTION_OCEAN_BOSS);
    boss_phase = BOSS_PHASE_WARNED;
    play_music(MUSIC_BOSS);
}

}  // namespace

void exec_stage1_script_command(u8 command) {
    switch (command) {
        case SCRIPT_DART: return send_dart();
        // Drops by 30, where exec_patrol_command would use 34 for the same command.
        case SCRIPT_GUNSHIP_LEFT: return send_drop_gunship(-120, 30, SIDE_RIGHT);
        case SCRIPT_CHARGER: return send_charger();
        case SCRIPT_DIVER_RIGHTWARD: return send_diver_rightward(DIVER);
        case SCRIPT_DIVER_LEFTWARD: return send_diver_leftward(DIVER);
        case MISSILE_CHARGER: return send_dasher(ACTOR_MISSILE_CHARGER, {80, 200});
        case DIVER_PAIR: return send_diver_pair(TOUGH_DIVER);
        case ANY_DROP_ATTACKER: return send_drop_attacker(-32, 40, std::nullopt);
        case HOMING_DROP_ATTACKER: return send_drop_attacker(-40, 32, DROP_HOMING_MISSILES);
        case GUIDED_DROP_ATTACKER: return send_drop_attacker(-32, 40, DROP_GUIDED_MISSILES);
        case SPREAD_DROP_ATTACKER: return send_drop_attacker(-24, 48, DROP_SPREAD);
        case SCRIPT_BURST_GUNSHIP: return send_burst_gunship();
        case SCRIPT_BOSS_WARNING: return warn_of_boss();
        case SCRIPT_BOSS: return spawn_stage1_boss();
        default: return exec_patrol_command(command);
    }
}
