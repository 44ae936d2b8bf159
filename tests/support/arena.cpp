// An empty playing field for stepping behaviours through the real actor loop, without a display.
#include "tests/support/arena.h"

#include "core/actors/collision.h"
#include "core/data/graphics_level.h"
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "core/data/scene.h"
#include "core/data/stage_state.h"
#include "core/input/input.h"
#include "render/camera.h"

// Rewrites the globals that the actor code works on, so each test starts from the same field
// whatever ran before. Tests add actors with put(), advance them with tick() or its wrappers, and
// read the results from the actor slots and the draw list. In reset() the two put() calls must
// follow clear_all_actors(), and each slot number must be taken from last_spawned_slot before the
// next spawn changes it.
void Arena::reset() {
    save_data = {};
    apply_graphics_level();
    equip_ship();
    seed_random(1);
    difficulty_rate = 100;
    play_mode = PLAY_LIVE;
    scores = {};
    input_word = 0;

    scene = SCENE_STAGE;
    scene_active = true;
    scene_tick = tick_phase = 0;
    stage_number = STAGE_OCEAN;
    stage_vars = {};
    stage_time_left = 9000;
    scroll_speed = bonus_value = bonus_display_ticks = 0;

    clear_all_actors();
    clear_draw_lists();
    put({.type = INERT});
    director_slot = last_spawned_slot;
    player_serial = put({.type = INERT}).serial;
    player_slot = last_spawned_slot;
    move_player({0, 48, PLAYER_PLANE});
}

Actor& Arena::put(const Actor& actor) {
    spawn = actor;
    spawn_cursor = FIRST_ACTOR_SLOT;
    spawn_root_actor();
    return actors[last_spawned_slot];
}

void Arena::move_player(Vec3 to) {
    actors[player_slot].set_position(to);
    player_x = to.x, player_y = to.y, player_z = to.z;
}

void Arena::act_as(const Actor& actor, const std::function<void()>& code) {
    // `cur` is a copy: what `code` changes there has to be read from `cur`, since nothing carries
    // it back to `actor`.
    cur = actor;
    cur_alive = true;
    spawn_cursor = FIRST_ACTOR_SLOT;
    spawn_parent_id = 0;
    reset_spawn_template();
    code();
}

void Arena::strike(Actor& victim, int damage) {
    constexpr u16 ATTACKER_SLOT = 1;  // below the slots that spawns use, and far from everything
    // Each strike refills this one slot, so a second strike replaces the attacker of the first.
    actors[ATTACKER_SLOT] = {.flags = ACTOR_FLAG_USED,
                             .type = INERT,
                             .collision_class = CLASS_BLAST,
                             .power = static_cast<u16>(damage),
                             .z = -100000};
    mark_hit(victim, ATTACKER_SLOT);
}

void Arena::tick() {
    first_of_pair() ? clear_draw_lists() : clear_tick_draw_entries();
    clear_tick_flags();
    run_actors();
    collide_actors();
    // Two ticks make one step of scene_tick, so update(3) runs six ticks and adds three.
    if (first_of_pair()) ++scene_tick;
    tick_phase ^= 1;
}

void Arena::update(int count) {
    for (int ticks = 2 * count; ticks > 0; --ticks) tick();
}

int Arena::update_until(const std::function<bool()>& done, int limit) {
    // `done` is asked before the first update, so a condition that already holds returns 0.
    for (int count = 0; count <= limit; ++count) {
        if (done()) return count;
        update();
    }
    return -1;
}

std::vector<Actor*> Arena::all_of(ActorType type) {
    std::vector<Actor*> found;
    for (Actor& actor : actors) {
        if (actor.flags != 0 && actor.type == type) found.push_back(&actor);
    }
    return found;
}

std::vector<DrawEntry> Arena::drawn(int sprite) {
    std::vector<DrawEntry> found;
    for (const DrawEntry& entry : draw_list) {
        if (entry.flags != 0 && entry.sprite_id == sprite) found.push_back(entry);
    }
    return found;
}
