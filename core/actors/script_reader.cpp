// Paces a stage's script, and hands each command byte to the stage's interpreter.
#include "core/actors/script_reader.h"

#include <algorithm>
#include <optional>

#include "core/actors/collision.h"
#include "core/data/play_field.h"
#include "core/data/random.h"
#include "core/data/stage_state.h"

namespace {

constexpr u8 END_OF_SCRIPT = 0xFF;
constexpr s32 STAGE_SCRIPT_INTERVAL = 15;

constexpr u8 END_OF_BLOCK = 0x80;
constexpr int BLOCK_SIZE = 32;
constexpr int BLOCK_COUNT = 23;

// The serial goes with the slot because a slot number alone does not tell one actor from a later
// one in the same place.
struct TrackedEnemy {
    u16 slot = NO_SLOT;
    u16 serial = 0;

    bool alive() const { return find_actor(slot, serial) != nullptr; }
};
std::array<TrackedEnemy, BLOCK_SIZE> block_enemies;

using Interpreter = void (*)(u8 command);

// Null means that the stage has no script commands. execute() then drops the byte, and
// script_suits_stage() accepts any script.
Interpreter stage_interpreter() {
    switch (stage_number) {
        case STAGE_ORBIT: return exec_stage0_script_command;
        case STAGE_OCEAN: return exec_stage1_script_command;
        case STAGE_TOWER: return exec_stage2_script_command;
        case STAGE_FORTRESS: return exec_stage6_script_command;
        case STAGE_MOON_BASE: return exec_stage8_script_command;
        default: return nullptr;
    }
}

// The next byte, when its time has come.
std::optional<u8> take_due_command(StageScript script) {
    // A hold stops the countdown too, so the wait resumes where it was.
    if (script_hold || stage_end_flag) return std::nullopt;
    if (stage_script_timer != 0) {
        --stage_script_timer;
        return std::nullopt;
    }
    if (stage_script_pos >= std::ssize(script)) return std::nullopt;
    // Timer and position are both set before the command runs, so a command that changes either
    // has the last word. With an interval of 15, the next 15 calls count down and the 16th reads
    // the next byte.
    stage_script_timer = stage_script_interval;
    return script[stage_script_pos++];
}

// `spawn` is shared by everything that creates actors, so these fields are set again before each
// command, or it would inherit what the last user left there.
void preset_scripted_enemy() {
    spawn.flags = 0;
    spawn.z = PLAYER_PLANE;
    spawn.b0 = spawn.b1 = 0;
    spawn.w2 = spawn.w3 = 0;
    spawn.set_half_sizes({6, 6, 4});
    spawn.collision_class = CLASS_ENEMY;
}

void execute(u8 command) {
    preset_scripted_enemy();
    if (const Interpreter interpreter = stage_interpreter()) interpreter(command);
}

void execute_and_track(u8 command) {
    const u16 serials_before = actor_serial_counter;
    execute(command);
    // Without a new serial nothing was spawned, and the last spawned slot would name some older
    // actor.
    if (actor_serial_counter == serials_before) return;
    // Places of dead enemies are used again. A command that spawns several actors has just the
    // last one tracked, and with no free place the new one goes untracked.
    const auto place = std::ranges::find_if_not(block_enemies, &TrackedEnemy::alive);
    if (place != block_enemies.end()) *place = {last_spawned_slot, last_spawned_serial()};
}

}  // namespace

bool script_suits_stage(StageScript script) {
    return !stage_interpreter() || std::ranges::find(script, END_OF_SCRIPT) != script.end();
}

// The timer starts at 0, so the first update that is not held reads a byte at once. Enemies
// tracked in an earlier stage are forgotten, or they could hold up a block here.
void start_stage_script(StageScript script) {
    stage_script_data = script;
    stage_script_pos = 0;
    stage_script_timer = 0;
    stage_script_interval = STAGE_SCRIPT_INTERVAL;
    stage_end_flag = false;
    script_hold = false;
    block_enemies = {};
}

void read_stage_script(StageScript script) {
    if (const auto command = take_due_command(script)) execute(*command);
}

void read_enemy_blocks(EnemyBlockScript blocks) {
    const std::optional<u8> due = take_due_command(blocks);
    if (!due) return;
    const u8 command = *due;
    if (command == END_OF_BLOCK && std::ranges::any_of(block_enemies, &TrackedEnemy::alive)) {
        // Stepping back makes the same end byte come up again after the usual interval, until no
        // tracked enemy is alive.
        --stage_script_pos;
    } else if (command == END_OF_BLOCK || command == END_OF_SCRIPT) {
        // Blocks start at multiples of 32, so a draw of 5 goes on at byte 160. END_OF_SCRIPT comes
        // here without waiting for the enemies.
        stage_script_pos = random_below(BLOCK_COUNT) * BLOCK_SIZE;
    } else {
        execute_and_track(command);
    }
}
