// The actor table: spawning and the actor loop.
#include "core/actors/actors.h"

#include <utility>

#include "core/data/scene.h"

namespace {

// Keeps the actors in a fixed table and runs them in slot order. A step first takes snapshots of
// the whole table, then copies each actor due to run into `cur`, runs its behaviour, and stores
// the copy back or frees the slot. Slots are reused, so an actor is known by slot and serial
// together.
u16 first_free_slot(int from) {
    for (int slot = from; slot < ACTOR_SLOT_COUNT; ++slot) {
        if (actors[slot].flags == 0) return slot;
    }
    return NO_SLOT;
}

// Multiplied as unsigned, so that a far-off position wraps instead of overflowing a signed number.
s32 in_fine_units(s32 position) { return static_cast<s32>(static_cast<u32>(position) * FINE_UNITS); }

// Members past the sixteenth go untracked.
u16 group_bit(int index) { return index < 16 ? 1 << index : 0; }

void load_current(int slot) {
    cur = actors[slot];
    cur.set_position(cur.position() + Vec3{cur.vx, cur.vy, cur.vz});
    cur_hit_flash = DRAW_KEYED;
    cur_slot = slot;
    reset_spawn_template();
    spawn_parent_id = cur.serial + 1;
    spawn_cursor = slot + 1;  // children land above their parent, and so run in this same step
}

}  // namespace

// A parent in slot 40 searches from 41 to the end, then from 32 up; after that the cursor stays at
// 32 for its later spawns. If the table is full, `last_spawned_slot` and the serial counter still
// describe the previous spawn.
void spawn_actor() {
    u16 slot = first_free_slot(spawn_cursor);
    if (slot == NO_SLOT) {
        spawn_cursor = FIRST_ACTOR_SLOT;
        slot = first_free_slot(spawn_cursor);
        if (slot == NO_SLOT) return;
    }
    Actor& born = actors[slot] = spawn;
    born.flags |= ACTOR_FLAG_USED;
    born.fine_x = in_fine_units(spawn.x);
    born.fine_y = in_fine_units(spawn.y);
    born.fine_z = in_fine_units(spawn.z);
    born.serial = actor_serial_counter++;
    born.parent_slot = cur_slot;
    born.parent_id = spawn_parent_id;
    last_spawned_slot = slot;
}

void spawn_root_actor() {
    const u16 parent_id = spawn_parent_id;
    spawn_parent_id = 0;
    spawn_actor();
    // Put back so that later spawns in this update are children again.
    spawn_parent_id = parent_id;
}

void reset_spawn_template() { spawn = {}; }

void run_actors() {
    for (int slot = 0; slot < ACTOR_SLOT_COUNT; ++slot) {
        const Actor& actor = actors[slot];
        actor_snapshots[slot] = {actor.type, actor.collision_class, actor.power, actor.b0};
    }
    for (int slot = 0; slot < ACTOR_SLOT_COUNT; ++slot) {
        Actor& actor = actors[slot];
        if (actor.flags == 0) continue;
        if (!first_of_pair() && !actor.has(ACTOR_FLAG_EVERY_TICK)) continue;
        load_current(slot);
        dispatch_behaviour();
        if (cur_alive) {
            // This overwrites the whole slot, so a change made directly to it while its own
            // behaviour ran is lost.
            actor = cur;
        } else {
            actor.flags = 0;
        }
    }
}

void clear_tick_flags() {
    for (Actor& actor : actors) actor.flags &= ~ACTOR_LOCK_COUNT_MASK;
}

void clear_all_actors() {
    spawn_cursor = FIRST_ACTOR_SLOT;
    actors.fill({});
}

void free_actor_blocks() {
    // Must come before clear_all_actors(), which would zero the pointers. Nulling them makes a
    // second call harmless.
    for (Actor& actor : actors) delete[] std::exchange(actor.memory_block, nullptr);
}

Actor* find_actor(int slot, int serial) {
    if (slot < 0 || slot >= ACTOR_SLOT_COUNT) return nullptr;
    Actor& actor = actors[slot];
    return actor.flags != 0 && actor.serial == serial ? &actor : nullptr;
}

Actor* find_parent() { return find_actor(cur.parent_slot, static_cast<u16>(cur.parent_id - 1)); }

void report_to_group(GroupNews news) {
    if (!cur.has(ACTOR_FLAG_NOTIFY_PARENT)) return;
    // Written to the parent's slot, so the parent sees the news when it is next loaded.
    Actor& parent = actors[cur.parent_slot];
    (news == GroupNews::GONE ? parent.w0 : parent.w1) |= group_bit(cur.w7);
}

u16 enrol_in_group(int index) {
    // This replaces the template's flags, so others must be added afterwards.
    spawn.flags = ACTOR_FLAG_NOTIFY_PARENT;
    spawn.w7 = index;
    return group_bit(index);
}
