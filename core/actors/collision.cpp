// Who touches whom, and finding actors by place.
#include "core/actors/collision.h"

#include <cstdlib>
#include <span>

namespace {

// Finds the boxes that meet and marks the actors that were hit. One pass sorts the slots into
// lists by class bits; then zones are tested against bodies, and player shots against hostiles.
// The two searches use the same box test but return the first matching slot, and the lock-on
// search also keeps a count in the target's flags until clear_tick_flags() wipes it.
constexpr u16 ZONE_BITS = COLLIDE_ZONE | COLLIDE_ZONE_HURT;
constexpr u16 HOSTILE_BITS = COLLIDE_TARGET | COLLIDE_ENEMY_BODY | COLLIDE_ENEMY_BULLET;
constexpr int LOCK_COUNT_SHIFT = 4;

// Has room for the whole table, and a pass adds a slot at most once, so it cannot overflow. The
// array starts uninitialised; just the first `count_` entries are read.
class SlotList {
public:
    void add(int slot) { slots_[count_++] = slot; }
    std::span<const u16> all() const { return {slots_.data(), count_}; }

private:
    std::array<u16, ACTOR_SLOT_COUNT> slots_;
    std::size_t count_ = 0;
};

// True if at least one of the bits is set, not necessarily all of them.
bool is(const Actor& actor, u16 bits) { return (actor.collision_class & bits) != 0; }

// Edges that just touch count as meeting. The 64-bit difference keeps far-apart positions from
// overflowing.
bool within(s32 a, s32 b, s64 distance) { return std::abs(s64{a} - b) <= distance; }

bool boxes_meet(const Actor& actor, Vec3 centre, Vec3 half) {
    return within(actor.x, centre.x, s64{actor.half_x} + half.x) &&
           within(actor.y, centre.y, s64{actor.half_y} + half.y) &&
           within(actor.z, centre.z, s64{actor.half_z} + half.z);
}

// Nothing collides with its own children or its siblings.
bool touches(const Actor& tester, const Actor& other) {
    if (&tester == &other || !boxes_meet(tester, other.position(), other.half_sizes())) return false;
    // Two actors without parents both hold 0 and would otherwise pass for siblings. Past this
    // line, a tester with serial 7 skips a child whose `parent_id` is 8.
    if (other.parent_id == 0) return true;
    return other.parent_id - 1 != tester.serial && other.parent_id != tester.parent_id;
}

// The mark goes on the zone itself, not on the body that touches it.
void test_zone(Actor& zone, const SlotList& bodies) {
    if (!is(zone, COLLIDE_SHOOTABLE | COLLIDE_ZONE_HURT)) return;
    for (const u16 slot : bodies.all()) {
        if (touches(zone, actors[slot])) mark_hit(zone, slot);
    }
}

void test_friend(u16 own_slot, const SlotList& hostiles) {
    Actor& own = actors[own_slot];
    for (const u16 slot : hostiles.all()) {
        Actor& hostile = actors[slot];
        if (!touches(own, hostile)) continue;
        if (is(own, COLLIDE_HURT_BY_BODY) && is(hostile, COLLIDE_ENEMY_BODY)) mark_hit(own, slot);
        if (is(hostile, COLLIDE_ENEMY_BULLET)) {
            // Moves on to the next hostile, so a bullet that cannot hurt this actor is not marked
            // by its attack below either.
            if (!is(own, COLLIDE_HURT_BY_BULLET)) continue;
            mark_hit(own, slot);
        }
        if (is(own, COLLIDE_PLAYER_ATTACK) && is(hostile, COLLIDE_TARGET | COLLIDE_SHOOTABLE)) {
            mark_hit(hostile, own_slot);
        }
    }
}

// The masked class must equal the value exactly, so a query can also demand that a bit be clear.
bool matches(const Actor& actor, const ActorQuery& query) {
    return can_collide(actor) && (actor.collision_class & query.mask) == query.value &&
           boxes_meet(actor, query.point, query.reach);
}

}  // namespace

void collide_actors() {
    // Marks change nothing that is tested here, so each side is gathered once.
    SlotList testers, bodies, hostiles;
    for (int slot = 0; slot < ACTOR_SLOT_COUNT; ++slot) {
        const Actor& actor = actors[slot];
        if (!can_collide(actor)) continue;
        if (is(actor, ZONE_BITS | CLASS_PLAYER_SHOT)) testers.add(slot);
        if (is(actor, COLLIDE_HURT_BY_BODY | COLLIDE_TARGET) && !is(actor, COLLIDE_ZONE)) bodies.add(slot);
        if (is(actor, HOSTILE_BITS)) hostiles.add(slot);
    }
    for (const u16 slot : testers.all()) {
        // An actor with a zone bit is tested as a zone alone, even if it has shot bits too.
        if (is(actors[slot], ZONE_BITS)) {
            test_zone(actors[slot], bodies);
        } else {
            test_friend(slot, hostiles);
        }
    }
}

// With a limit of 2, a third call in the same tick passes the actor over. The limit must not
// exceed 15: the count has four bits, and 16 would spill into ACTOR_FLAG_EVERY_TICK.
u16 find_lock_on_target(int limit, const ActorQuery& query) {
    for (int slot = 0; slot < ACTOR_SLOT_COUNT; ++slot) {
        Actor& actor = actors[slot];
        const int locks = (actor.flags & ACTOR_LOCK_COUNT_MASK) >> LOCK_COUNT_SHIFT;
        if (!matches(actor, query) || !is(actor, COLLIDE_TARGET) || locks >= limit) continue;
        actor.flags = (actor.flags & ~ACTOR_LOCK_COUNT_MASK) | (locks + 1) << LOCK_COUNT_SHIFT;
        return slot;
    }
    return NO_SLOT;
}

u16 find_actor_in_box(const ActorQuery& query) {
    for (int slot = 0; slot < ACTOR_SLOT_COUNT; ++slot) {
        const Actor& actor = actors[slot];
        if (!matches(actor, query)) continue;
        // Leaves out the upper edges, which the box test lets in. With no reach, an actor at 10
        // with a half size of 4 is found from 6 to 13 but not at 14.
        const Vec3 upper = actor.position() + actor.half_sizes() + query.reach;
        if (query.point.x < upper.x && query.point.y < upper.y && query.point.z < upper.z) return slot;
    }
    return NO_SLOT;
}
