// The commands of the stage in orbit.
#include "core/actors/script_reader.h"
#include "core/audio/sound.h"
#include "core/data/play_field.h"
#include "core/data/random.h"
#include "core/data/stage_state.h"
#include "render/sheets.h"
#include "render/sprite_ids.h"
#include "stage/boss_entries.h"
#include "stage/caption.h"
#include "stage/motion.h"
#include "stage/scripts/waves.h"

namespace {

// Turns the script's command bytes for the orbit stage into drifting debris, tumblers, divers and
// the boss. Debris commands carry the picture's index in their number, so they are caught by range
// before the switch sees the rest; numbers known to neither go to exec_patrol_command. Each debris
// sender prepares type, place and strength, then launch_debris adds size, speed and heading and
// spawns.
enum Command : u8 {
    FIRST_LARGE_DEBRIS = 10,  // 3
    FIRST_SMALL_DEBRIS = 13,  // 4
    TUMBLER = 17,
    DISTANT_TUMBLER = 18,
};

constexpr Strength FRAIL_DIVER = {2, 2};

struct Chunk {
    s32 leftmost;
    s32 half_x, half_z;
    u16 kind_code;
};
constexpr Chunk LARGE_CHUNKS[] = {{-120, 25, 6, 15}, {-116, 25, 8, 20}, {-120, 20, 12, 5}};
constexpr Chunk SMALL_CHUNK = {-120, 10, 5, 10};
constexpr Chunk TUMBLING_CHUNK = {-130, 20, 12, 20};

struct Course {
    int slowest, speed_spread;
    int wander = 2;  // headings to either side of straight down
};

// The caller must have run prepare_enemy already, because this ends by spawning the template.
void launch_debris(const Chunk& chunk, int picture, Course course) {
    const Debris debris{spawn};
    spawn.half_x = chunk.half_x;
    spawn.half_z = chunk.half_z;
    debris.kind_code = chunk.kind_code;
    debris.picture = picture;
    // A slowest of 8 with a spread of 6 gives speeds from 8 to 13.
    debris.speed = course.slowest + random_below(course.speed_spread);
    // The extra 1 makes the range even on both sides: a wander of 2 adds 0 to 4 to HEADING_DOWN -
    // 2.
    debris.heading = HEADING_DOWN - course.wander + random_below(2 * course.wander + 1);
    spawn_root_actor();
}

void send_large_debris(int index) {
    // The index is not checked here; the range test on the command keeps it within 0 to 2.
    const Chunk& chunk = LARGE_CHUNKS[index];
    prepare_enemy(ACTOR_DRIFTING_OBJECT, {chunk.leftmost + random_below(240), -180}, {90, 300});
    launch_debris(chunk, SPRITE_ORBIT_LARGE_DEBRIS + index, {.slowest = 8, .speed_spread = 6});
}

void send_small_debris(int index) {
    prepare_enemy(ACTOR_DRIFTING_OBJECT, {SMALL_CHUNK.leftmost + random_below(240), -160}, {90, 150});
    launch_debris(SMALL_CHUNK, SPRITE_ORBIT_SMALL_DEBRIS + index, {.slowest = 7, .speed_spread = 6});
}

void send_tumbler() {
    prepare_enemy(ACTOR_SPINNING_OBJECT, {TUMBLING_CHUNK.leftmost + random_below(260), -180}, {110, 450});
    // Close behind the focal plane, 16 to 47 beyond it.
    spawn.z = focal_length + 16 + random_below(32);
    launch_debris(TUMBLING_CHUNK, 0, {.slowest = 9, .speed_spread = 7, .wander = 3});
}

void send_distant_tumbler() {
    prepare_enemy(ACTOR_SPINNING_OBJECT, {random_below(400) - 196, -320}, {110, 450});
    // Between 233 and 360 beyond the focal plane, hence the wider range of x, -196 to 203, and the
    // higher start.
    spawn.z = focal_length + 360 - random_below(128);
    launch_debris(TUMBLING_CHUNK, 0, {.slowest = 9, .speed_spread = 7});
}

// The boss itself comes later, with SCRIPT_BOSS.
void warn_of_boss() {
    play_music(MUSIC_WARNING);
    swap_sheet(SHEET_ENEMIES, "IDB_SPR-A03");
    spawn_boss_caption(CAPTION_ORBIT_BOSS);
    boss_sheet_flag = STAGE_FLAG_SET;
}

}  // namespace

void exec_stage0_script_command(u8 command) {
    // Commands 10 to 12 become indices 0 to 2, and 13 to 16 become 0 to 3. The next enumerator
    // bounds each range, so another piece of debris means moving the numbers after it.
    if (command >= FIRST_LARGE_DEBRIS && command < FIRST_SMALL_DEBRIS) {
        return send_large_debris(command - FIRST_LARGE_DEBRIS);
    }
    if (command >= FIRST_SMALL_DEBRIS && command < TUMBLER) {
        return send_small_debris(command - FIRST_SMALL_DEBRIS);
    }
    switch (command) {
        case SCRIPT_DART: return send_dart();
        case SCRIPT_CHARGER: return send_charger();
        case TUMBLER: return send_tumbler();
        case DISTANT_TUMBLER: return send_distant_tumbler();
        case SCRIPT_DIVER_RIGHTWARD: return send_diver_rightward(FRAIL_DIVER);
        case SCRIPT_DIVER_LEFTWARD: return send_diver_leftward(FRAIL_DIVER);
        case SCRIPT_KAMIKAZE: return send_kamikaze();
        case SCRIPT_BOSS_WARNING: return warn_of_boss();
        case SCRIPT_BOSS: return spawn_stage0_boss();
        default: return exec_patrol_command(command);
    }
}
