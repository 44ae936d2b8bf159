// The commands of the silver tower.
#include "core/actors/collision.h"
#include "core/actors/script_reader.h"
#include "core/audio/sound.h"
#include "core/data/play_field.h"
#include "core/data/random.h"
#include "render/sheets.h"
#include "stage/boss_entries.h"
#include "stage/caption.h"
#include "stage/motion.h"
#include "stage/scripts/waves.h"

namespace {

// Turns the script's command bytes for the silver tower into its enemies and boss. Numbers that
// the switch does not list go straight to exec_closing_command, so the common patrol waves have no
// effect in this stage. The senders fill the shared template and spawn it last.
enum Command : u8 {
    INTERCEPTOR_SQUAD = 1,
    INTERCEPTOR_RING,
    RISING_LAUNCHER,
    CLIMBING_PAIR,
    STRIKE_MARKER,
    MISSILE_POD,
};

constexpr int SHEET_BOSS_TOP = 2, SHEET_BOSS_BOTTOM = 3;

void send_rising_launcher() {
    // The odd 241 lets x reach both ends, -120 and 120.
    prepare_enemy(ACTOR_RISING_LAUNCHER, {random_below(241) - 120, -175}, {80, 100});
    spawn.z = focal_length + 64;
    const Carrier launcher{spawn};
    launcher.heading = HEADING_DOWN - 1 + random_below(3);
    // Between 55 and 64 before the bias.
    launcher.speed = biased_byte(55 + random_below(10));
    launcher.state = Carrier::FALLING;
    spawn_root_actor();
}

// No place, power or hit points are set here, so those registers keep what the template holds.
void send_strike_marker() {
    spawn.type = ACTOR_STRIKE_MARKER;
    spawn.collision_class = CLASS_NONE;
    StrikeMarker{spawn}.state = StrikeMarker::LOCKING;
    spawn_root_actor();
}

void send_missile_pod() {
    prepare_enemy(ACTOR_MISSILE_POD, {random_below(261) - 130, -140}, {150, 300});
    spawn.set_half_sizes({6, 8, 4});
    const Carrier pod{spawn};
    // Up to two headings to either side of straight down.
    pod.heading = HEADING_DOWN - 2 + random_below(5);
    pod.speed = Carrier::POD_FALL_SPEED;
    pod.state = Carrier::FALLING;
    spawn_root_actor();
}

// Caption, sheets and boss all come in this one command, with the sheets changed before the boss
// is spawned; the earlier warning only plays music.
void bring_on_boss() {
    spawn_boss_caption(CAPTION_TOWER_BOSS);
    swap_sheet(SHEET_BOSS_TOP, "IDB_SPR-C05");
    swap_sheet(SHEET_BOSS_BOTTOM, "IDB_SPR-C06");
    boss_sheet_flag = STAGE_FLAG_SET;
    spawn_stage2_boss();
}

}  // namespace

void exec_stage2_script_command(u8 command) {
    switch (command) {
        case INTERCEPTOR_SQUAD: return send_squadron(ACTOR_INTERCEPTOR, 10, {-120, -120}, {80, 80});
        case INTERCEPTOR_RING: return send_interceptor_ring(16);
        case RISING_LAUNCHER: return send_rising_launcher();
        case CLIMBING_PAIR: return send_climbing_pair();
        case STRIKE_MARKER: return send_strike_marker();
        case MISSILE_POD: return send_missile_pod();
        case SCRIPT_BOSS_WARNING: return play_music(MUSIC_WARNING);
        case SCRIPT_BOSS: return bring_on_boss();
        default: return exec_closing_command(command);
    }
}
