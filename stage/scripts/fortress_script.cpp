// The commands of the island fortress.
#include "core/actors/script_reader.h"
#include "core/audio/sound.h"
#include "stage/boss_entries.h"
#include "stage/caption.h"
#include "stage/motion.h"
#include "stage/scripts/waves.h"

namespace {

// Turns the script's command bytes for this stage into enemies, captions and music. The switch
// handles the stage's own numbers and some shared SCRIPT_ ones, and passes anything else to
// exec_patrol_command, which may pass it on again. The helpers fill the shared spawn template and
// then spawn from it, so every register must be written before the spawning call.
enum Command : u8 {
    DIVER_PAIR = 25,
    TIGHT_SPIRAL_RIGHT = 26,
    TIGHT_SPIRAL_LEFT = 27,
    WIDE_SPIRAL_RIGHT = 28,
    WIDE_SPIRAL_LEFT = 29,
    STRAFING_GUNSHIP = 33,
    CURVE_SQUAD_LEFT = 34,
    CURVE_SQUAD_RIGHT = 35,
    CURVE_SQUAD_PAIR = 36,
    INTERCEPTOR_RING = 48,
    MIDBOSS = 49,
};

constexpr Strength DIVER = {200, 200};

// `side` is 1 for the right and -1 for the left; it leans inward from the start.
void send_spiral_gunship(int side, SpiralGunship::Pattern pattern) {
    prepare_enemy(ACTOR_SPIRAL_GUNSHIP, {120 * side, -180}, {100, 250});
    spawn.half_x = 10;
    const SpiralGunship gunship{spawn};
    // For the left side, -1, this gives x = -120 and a heading two steps below HEADING_DOWN; the
    // right side mirrors both.
    gunship.heading = HEADING_DOWN + 2 * side;
    gunship.pattern = pattern;
    gunship.speed = 3000;
    spawn_root_actor();
}

void send_curve_squad(BezierFlyer::Curve curve) {
    // The curve goes in first because send_squadron ends by spawning the template; written
    // afterwards it would miss this squadron.
    BezierFlyer{spawn}.curve = curve;
    send_squadron(ACTOR_BEZIER_FLYER, 5, {curve == BezierFlyer::FROM_LEFT ? -140 : 140, -120});
}

// Unlike the main boss, this one arrives in the same command, with no caption or change of music.
void bring_on_midboss() {
    spawn_stage6_midboss();
    boss_sheet_flag = STAGE_FLAG_SET;
}

// This only announces the boss, which waits for SCRIPT_BOSS.
void warn_of_boss() {
    spawn_boss_caption(CAPTION_FORTRESS_BOSS);
    play_music(MUSIC_BOSS);
    boss_sheet_flag = STAGE_FLAG_SET;
}

}  // namespace

void exec_stage6_script_command(u8 command) {
    switch (command) {
        case SCRIPT_DIVER_RIGHTWARD: return send_diver_rightward(DIVER);
        case SCRIPT_DIVER_LEFTWARD: return send_diver_leftward(DIVER);
        case DIVER_PAIR: return send_diver_pair(DIVER);
        case TIGHT_SPIRAL_RIGHT: return send_spiral_gunship(1, SpiralGunship::TIGHT_CLOCKWISE);
        case TIGHT_SPIRAL_LEFT: return send_spiral_gunship(-1, SpiralGunship::TIGHT_ANTICLOCKWISE);
        case WIDE_SPIRAL_RIGHT: return send_spiral_gunship(1, SpiralGunship::WIDE_CLOCKWISE);
        case WIDE_SPIRAL_LEFT: return send_spiral_gunship(-1, SpiralGunship::WIDE_ANTICLOCKWISE);
        case SCRIPT_BURST_GUNSHIP: return send_burst_gunship();
        case SCRIPT_KAMIKAZE: return send_kamikaze();
        case STRAFING_GUNSHIP: return send_dasher(ACTOR_STRAFING_GUNSHIP, {80, 250});
        case CURVE_SQUAD_LEFT: return send_curve_squad(BezierFlyer::FROM_LEFT);
        case CURVE_SQUAD_RIGHT: return send_curve_squad(BezierFlyer::FROM_RIGHT);
        // Two full squads of five, starting at x = -140 and 140.
        case CURVE_SQUAD_PAIR:
            send_curve_squad(BezierFlyer::FROM_LEFT);
            return send_curve_squad(BezierFlyer::FROM_RIGHT);
        case INTERCEPTOR_RING: return send_interceptor_ring(8);
        case MIDBOSS: return bring_on_midboss();
        case SCRIPT_BOSS_WARNING: return warn_of_boss();
        case SCRIPT_BOSS: return spawn_stage6_boss();
        default: return exec_patrol_command(command);
    }
}
