// Spawning and the actor loop.
#include "core/actors/actors.h"

#include "tests/support/arena.h"

namespace {

using Actors = Arena;

TEST_F(Actors, SpawnsFillFreeSlotsAboveTheParentThenWrapThenAreDropped) {
    clear_all_actors();
    spawn = {.type = INERT, .x = -7};
    spawn_actor();
    EXPECT_EQ(last_spawned_slot, 32);
    // The fine position counts thousandths: -7 becomes -7000.
    EXPECT_EQ(actors[32].fine_x, -7000);

    spawn_cursor = 2046;
    // After 2047 the search wraps to slot 32, which the first spawn still holds, so 33 is next.
    for (const int expected : {2046, 2047, 33, 34}) {
        spawn_actor();
        EXPECT_EQ(last_spawned_slot, expected);
    }

    while (count_of(INERT) < 2016) spawn_actor();
    // Slots 32 to 2047 make 2016, all taken by now. The dropped spawn must use up no serial and
    // must not spill into slot 31.
    const u16 serial = actor_serial_counter;
    spawn_actor();
    EXPECT_EQ(actor_serial_counter, serial);
    EXPECT_EQ(actors[31].flags, 0);
}

TEST_F(Actors, OnlyEveryTickActorsRunOnBothTicksOfAPair) {
    const Actor& slow = put({.type = INERT, .vx = 1});
    const Actor& fast = put({.flags = ACTOR_FLAG_EVERY_TICK, .type = INERT, .vx = 1});
    // Five updates are ten ticks: the slow actor moves on one tick of each pair, the fast one on
    // both.
    update(5);
    EXPECT_EQ(slow.x, 5);
    EXPECT_EQ(fast.x, 10);
}

TEST_F(Actors, AReusedOrImpossibleSlotIsNotMistakenForItsActor) {
    Actor& first = put({.type = INERT});
    const u16 slot = last_spawned_slot, serial = first.serial;
    EXPECT_EQ(find_actor(slot, serial), &first);
    first.flags = 0;
    EXPECT_EQ(find_actor(slot, serial), nullptr);
    // The new actor must land in the very slot that was freed, or the old serial would not be put
    // to the test.
    ASSERT_EQ(&put({.type = INERT}), &first);
    EXPECT_EQ(find_actor(slot, serial), nullptr);
    EXPECT_EQ(find_actor(NO_SLOT, 0), nullptr);
}

}  // namespace
