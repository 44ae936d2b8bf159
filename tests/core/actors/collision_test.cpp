// Overlaps, lock-on, damage and score.
#include "core/actors/collision.h"

#include "core/actors/hits.h"
#include "core/data/run_state.h"
#include "core/data/stage_state.h"
#include "tests/support/arena.h"

namespace {

// Tests either lay out boxes and run collide_actors() over them, or use take_hit() to apply one
// hit without any overlap.
class Collision : public Arena {
protected:
    static Actor& box(u16 collision_class, int x = 0) {
        return put({.type = INERT, .collision_class = collision_class, .x = x, .half_x = 5});
    }

    // Lets `attacker` hit `victim`, and returns the victim afterwards.
    static Actor take_hit(Actor victim, ActorSnapshot attacker, int points = 100) {
        // The hit refers to its attacker by slot, so the snapshot has to be in slot 1 before
        // mark_hit() names it.
        actor_snapshots[1] = attacker;
        mark_hit(victim, 1);
        act_as(victim, [&] { apply_hits_and_score(points); });
        // The hit was applied to cur, the acting actor, and not to the local victim, so the result
        // is read from there.
        return cur;
    }
};

TEST_F(Collision, ClassesDecideWhoIsMarked) {
    const struct {
        u16 first, second;
        bool first_hit, second_hit;
    } cases[] = {
        {CLASS_PLAYER_SHOT, CLASS_ENEMY, true, true},
        {CLASS_PLAYER, CLASS_ENEMY_BULLET, true, false},
        {CLASS_PLAYER_SHOT, CLASS_ENEMY_BULLET, false, false},
        {CLASS_BLAST, CLASS_ENEMY, false, true},
        {CLASS_PLAYER_SHOT, COLLIDE_SHOOTABLE | COLLIDE_ENEMY_BODY, true, true},
        {CLASS_PLAYER_SHOT, COLLIDE_SHOOTABLE, false, false},
        {COLLIDE_ZONE_HURT, CLASS_ENEMY, true, false},
        {COLLIDE_ZONE, CLASS_ENEMY, false, false},
        {CLASS_ENEMY, CLASS_ENEMY, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " against " << c.second);
        // Every case puts its boxes in the same places, so those of the case before must be
        // cleared away.
        reset();
        const Actor& first = box(c.first);
        const Actor& second = box(c.second, 10);  // the boxes just touch
        // With half widths of 5 and 5 the boxes meet at a distance of 10, so 11 is the first that
        // misses.
        const Actor& apart = box(c.second, -11);
        collide_actors();
        EXPECT_EQ(first.has(ACTOR_FLAG_HIT), c.first_hit);
        EXPECT_EQ(second.has(ACTOR_FLAG_HIT), c.second_hit);
        EXPECT_FALSE(apart.has(ACTOR_FLAG_HIT));
    }
}

TEST_F(Collision, ChildrenSiblingsAndTheDyingAreLeftAlone) {
    Actor& shot = box(CLASS_PLAYER_SHOT);
    shot.parent_id = 900;
    // A child holds its parent's serial plus one. The next enemy is a sibling through the shared
    // parent 900, and the last is dying; all of them lie right on the shot.
    box(CLASS_ENEMY).parent_id = shot.serial + 1;
    box(CLASS_ENEMY).parent_id = 900;
    box(CLASS_ENEMY).flags |= ACTOR_FLAG_DYING;
    collide_actors();
    EXPECT_FALSE(shot.has(ACTOR_FLAG_HIT));
}

TEST_F(Collision, EachTargetIsLockedOnceATick) {
    box(CLASS_ENEMY, 15);
    const u16 first = last_spawned_slot;
    box(CLASS_ENEMY, -15);
    // The reach of 10 and the half width of 5 add up to 15, so both boxes are just touched.
    const ActorQuery query{.reach = {10, 1, 1}};
    EXPECT_EQ(find_lock_on_target(1, query), first);
    EXPECT_EQ(find_lock_on_target(1, query), first + 1);
    // Both targets carry this tick's lock by now, and clear_tick_flags() is what makes them
    // available again.
    EXPECT_EQ(find_lock_on_target(1, query), NO_SLOT);
    clear_tick_flags();
    EXPECT_EQ(find_lock_on_target(1, query), first);

    actors[first].flags = 0;
    // The box left over spans -20 to -10, so it only touches the query at -10. That is enough for
    // a lock-on but not for this search.
    EXPECT_EQ(find_actor_in_box(query), NO_SLOT) << "the point lies on the box's upper face";
}

TEST_F(Collision, ArmourMasksDamageAndTheStepBelowZeroKills) {
    const ActorSnapshot attacker{.power = 0x37};
    // The high byte of the victim's power names the bits it is proof against: 0x37 without the
    // bits of 0x05 leaves 0x32, which is 50.
    EXPECT_EQ(take_hit({.power = 0x0500, .hp = 1200}, attacker).hp, 1200 - 0x32);
    // The tint goes by the hit points left: 1150 / 50 is 23, which leaves 27. A hit that is masked
    // completely gives none.
    EXPECT_EQ(damage_tint, 50 - 1150 / 50);
    EXPECT_EQ(take_hit({.power = 0xFF00, .hp = 10}, attacker).hp, 10);
    EXPECT_EQ(damage_tint, 0);
    // A hit of 0x37 takes 0x37 hit points to exactly zero, which is survived; starting one lower,
    // the victim dies.
    EXPECT_FALSE(take_hit({.hp = 0x37}, attacker).dying());
    EXPECT_TRUE(take_hit({.hp = 0x36}, attacker).dying());
    EXPECT_EQ(scores[score_slot], 0) << "not the player's kill";
}

TEST_F(Collision, CloseVulcanKillsAndBlastsMultiplyTheScore) {
    const struct {
        ActorType type;
        PlayerShotKind kind;
        // The kill is worth 100 points. A vulcan shot pays eightfold up to 30, fourfold at 31,
        // double at 80 and the plain value at 81. A blast doubles at 150, and a stream shot pays
        // nothing extra even at 10.
        int range, score;
    } cases[] = {
        {ACTOR_PLAYER_SHOT, SHOT_VULCAN, 30, 800}, {ACTOR_PLAYER_SHOT, SHOT_VULCAN, 31, 400},
        {ACTOR_PLAYER_SHOT, SHOT_VULCAN, 80, 200}, {ACTOR_PLAYER_SHOT, SHOT_VULCAN, 81, 100},
        {ACTOR_PLAYER_SHOT, SHOT_STREAM, 10, 100}, {ACTOR_EFFECT, SHOT_VULCAN, 150, 200},
    };
    for (const auto& c : cases) {
        reset();
        // The victim shares the player's depth, so the range is the difference in y alone.
        take_hit({.y = player_y - c.range, .z = player_z}, {c.type, CLASS_BLAST, 1, c.kind});
        EXPECT_EQ(scores[score_slot], c.score) << "at " << c.range;
        // The popup belongs to a multiplied score, so a plain kill of 100 shows none.
        EXPECT_EQ(count_of(ACTOR_KILL_BONUS_POPUP), c.score > 100 ? 1 : 0);
    }
}

}  // namespace
