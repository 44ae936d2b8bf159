// The strike marker: a sight that settles on the player, and the strike from above that follows.
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "core/input/force_feedback.h"
#include "render/geometry.h"
#include "render/palette.h"
#include "stage/behaviours.h"
#include "stage/effects/effects.h"
#include "stage/effects/sparks.h"
#include "stage/enemies/craft.h"
#include "stage/enemies/enemies.h"
#include "stage/lock_sight.h"
#include "stage/projectiles/chains.h"

namespace {

using enum StrikeMarker::State;

// Raises lock_level while a sight follows the player, then gives a warning and, a few updates
// later, sets off eight blasts around the sight. The sight keeps following during STRIKING, so the
// blasts come near where the player is at that time. If craft_survives fails before then, the
// strike does not come. From a level of 0 the lock takes 50 updates, and the warning comes on the
// 51st.
constexpr int FULLY_LOCKED = 100;
constexpr s32 SKY_Y = -180;  // where the strike comes from

void follow_player(StrikeMarker marker) {
    cur.set_position(player_position() + lock_sight_shake(marker.lock_level));
    draw_lock_sight(cur.position(), marker.lock_level, 0);
}

void warn() {
    rumble();
    // Each bolt's end leans toward the middle: with the marker at x 100, the offsets are -20 and
    // -40.
    for (const double lean : {0.8, 0.6}) {
        spawn_chain({.at = {player_x, player_y, cur.z - 1},
                     .heading = random_heading(),
                     .mode = CHAIN_LIGHTNING,
                     .target = {truncated(cur.x * lean) - cur.x, SKY_Y},
                     .body = HARMLESS_CHAIN});
    }
    prepare_spark(cur.position());
    for (int i = 0; i < 32; ++i) spawn_streak(FAN_ALL_ROUND);
}

void lock(StrikeMarker marker) {
    // Tests for equality, so the level has to start even and no higher than 100.
    if (marker.lock_level != FULLY_LOCKED) {
        marker.lock_level += 2;
    } else {
        marker.state = STRIKING;
        warn();
    }
    follow_player(marker);
    set_origin(cur.position() - Vec3{5, 0, 0});
    queue_line_3d({.to = Vec3{truncated(cur.x * 0.7), SKY_Y, focal_length + 96} - cur.position(),
                   .from_colour = lock_line_colour(marker.lock_level / 20),
                   .to_colour = COLOUR_WHITE});
}

void strike(StrikeMarker marker) {
    follow_player(marker);
    // With the clock at 0 on entry, five updates pass and the sixth strikes.
    if (++marker.clock != 6) return;
    play_sound(SOUND_SLOT_EXP, -500);
    for (int i = 0; i < 8; ++i) {
        const Vec3 at = scatter(cur.position(), {10, 10, 10}, {1638, 1638, 2520});
        spawn_blast({.kind = EFFECT_ENEMY_BLAST,
                     .at = at,
                     .delay = 1 + random_below(7),
                     .half = {8, 8, 6},
                     .power = 100});
    }
    remove_self();
}

}  // namespace

void update_strike_marker() {
    if (!craft_survives({.points = 250, .kind = DRAW_TINTED, .explode = spawn_explosion})) return;
    const StrikeMarker marker{cur};
    if (marker.state == LOCKING) {
        lock(marker);
    } else {
        strike(marker);
    }
}
