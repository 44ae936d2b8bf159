// The actor table. Everything that acts, from a spark to the menu, is one of its slots.
//
// A behaviour works on `cur`, a copy of its slot, and makes new actors by filling in `spawn` and calling
// spawn_actor(). `spawn` is zeroed before each behaviour and not between its spawns: what one spawn wrote
// carries over to the next, and the game relies on it.
#pragma once

#include <array>

#include "core/actors/actor_type.h"
#include "core/data/draw_kind.h"
#include "core/data/maths.h"

enum ActorFlag : u16 {
    ACTOR_FLAG_USED = 0x1,
    ACTOR_FLAG_DYING = 0x2,
    ACTOR_FLAG_HIT = 0x4,
    ACTOR_FLAG_NOTIFY_PARENT = 0x8,  // a member of a group
    ACTOR_LOCK_COUNT_MASK = 0xF0,    // how often it was taken as a target this tick
    ACTOR_FLAG_EVERY_TICK = 0x100,   // runs on both ticks of a pair
};

struct Actor {
    u16 flags;  // 0: the slot is free
    ActorType type;
    u16 collision_class;
    u16 power;  // low byte: the damage it deals; high byte: bits masked off the damage it takes
    s32 x, y, z;
    s32 half_x, half_y, half_z;  // the collision box
    u16 hp;                      // the step from 0 to 0xFFFF kills
    u16 hit_by;
    u16 serial;  // with the slot, tells whether this is still the same actor
    u16 parent_slot;
    u16 parent_id;  // the parent's serial + 1, or 0
    u16 group_bonus;
    s32 vx, vy, vz;                 // added to the position before each run
    s32 fine_x, fine_y, fine_z;     // the position in thousandths, for those that move in fractions
    s32 world_x, world_y, world_z;  // for those seen through the camera

    // Registers: each behaviour gives them its own names. They wrap at their width by design.
    u8 b0, b1, b2, b3, b4, b5, b6, b7;
    u16 w0, w1, w2, w3, w4, w5, w6, w7;
    s32 d0, d1, d2, d3, d4, d5, d6, d7;
    s32 e0, e1, e2;
    const Bytes* data_ptr;
    u8* memory_block;  // from new[]; it goes when the scene ends. No actor has one at present

    bool has(ActorFlag flag) const { return (flags & flag) != 0; }
    bool dying() const { return has(ACTOR_FLAG_DYING); }

    Vec3 position() const { return {x, y, z}; }
    void set_position(Vec3 to) { x = to.x, y = to.y, z = to.z; }
    Vec3 half_sizes() const { return {half_x, half_y, half_z}; }
    void set_half_sizes(Vec3 to) { half_x = to.x, half_y = to.y, half_z = to.z; }
};

constexpr int ACTOR_SLOT_COUNT = 2048;
constexpr u16 FIRST_ACTOR_SLOT = 32;
constexpr u16 NO_SLOT = 0xFFFF;
constexpr int FINE_UNITS = 1000;

using ActorTable = std::array<Actor, ACTOR_SLOT_COUNT>;
using CurrentActor = Actor;
using SpawnTemplate = Actor;

inline ActorTable actors{};
inline CurrentActor cur{};
inline SpawnTemplate spawn{};

// What a slot held when this step began, so that an attacker that has gone still counts.
struct ActorSnapshot {
    ActorType type;
    u16 collision_class;
    u16 power;
    u8 b0;
};
inline std::array<ActorSnapshot, ACTOR_SLOT_COUNT> actor_snapshots{};

inline bool cur_alive = false;  // a behaviour clears it to remove its actor
inline u16 cur_slot = 0;
inline DrawKind cur_hit_flash = DRAW_KEYED;  // turns translucent in the update that takes a hit
inline u16 damage_tint = 0;                  // the transparency to flash with: 0..50, more when weaker

inline u16 spawn_parent_id = 0;
inline u16 spawn_cursor = FIRST_ACTOR_SLOT;
inline u16 actor_serial_counter = 0;
inline u16 last_spawned_slot = 0;
inline u16 last_spawned_serial() { return actor_serial_counter - 1; }

// The slot is freed when the behaviour returns.
inline void remove_self() { cur_alive = false; }

// Copies `spawn` into the next free slot. A full table drops it.
void spawn_actor();
// The same for an actor that is nobody's child.
void spawn_root_actor();
void reset_spawn_template();

void run_actors();
void clear_tick_flags();
void clear_all_actors();
void free_actor_blocks();

// Runs the behaviour of `cur`. Defined above this layer, where all behaviours are known.
void dispatch_behaviour();

// The actor in `slot` if it is still the one with that serial, else null. Any slot number may be asked for.
Actor* find_actor(int slot, int serial);
// The current actor's parent while it lives, else null.
Actor* find_parent();
// The current actor as it was before this update.
inline const Actor& stored_self() { return actors[cur_slot]; }

// A group's parent keeps a bit for each member: in w0 when it is gone, in w1 when the player shot it down.
// The member's own w7 says which bit.
enum class GroupNews { GONE, SHOT_DOWN };
void report_to_group(GroupNews news);
// Makes the spawn template the group's member number `index`, and returns its bit.
u16 enrol_in_group(int index);
