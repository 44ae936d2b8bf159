// The player's ship: flight, armour, weapons, roll and lock-on.
#include "core/actors/collision.h"
#include "core/data/run_state.h"
#include "core/data/save_data.h"
#include "core/data/stage_state.h"
#include "core/input/input.h"
#include "render/camera.h"
#include "stage/player/ship.h"
#include "stage/player/shots.h"
#include "stage/projectiles/bullets.h"
#include "tests/support/arena.h"

namespace {

// Flies the player's ship with simulated buttons and checks where it goes, what it fires and what
// a hit costs. Each test starts from launch(), which resets the arena, equips the chosen ship and
// runs the fly-in until the player has control. After that, hold() presses buttons for a number of
// updates, target() sets up something to aim at and shoot_at_ship() lands a hit. The helpers spend
// updates of their own, and these count wherever a test measures time.
class Player : public Arena {
protected:
    // Looked up on each call, as every launch() spawns the ship anew.
    static Actor& ship() { return actors[player_slot]; }
    // The view comes back by value yet refers to the ship's registers, so writing to
    // status().armour changes the ship itself.
    static PlayerShip status() { return {ship()}; }

    // The order matters: reset() first, so that it cannot undo the choice, then the choice in
    // save_data, where equip_ship() has to find it, and only then the spawn. Returns the updates
    // the fly-in took.
    static int launch(Ship which = SHIP_AZID) {
        reset();
        save_data.ship = which;
        equip_ship();
        act_as({}, spawn_player_ship);
        return update_until([] { return status().mode == MODE_CONTROL; });
    }

    // The buttons are let go at the end, but the game sees that only if an update follows. Two
    // hold() calls in a row are one unbroken press.
    static void hold(int bits, int updates) {
        input_word = bits;
        update(updates);
        input_word = 0;
    }

    // INERT keeps it where it is put, and its class makes it an enemy to the ship's weapons.
    static Actor& target(s32 x, s32 y) {
        return put({.type = INERT,
                    .collision_class = CLASS_ENEMY,
                    .x = x,
                    .y = y,
                    .z = PLAYER_PLANE,
                    .half_x = 6,
                    .half_y = 6});
    }

    // The bullet stands still on the ship's own position, so it strikes in the very next update,
    // which is spent here.
    static void shoot_at_ship(int power) {
        act_as({}, [&] {
            spawn_bullet(
                {.at = ship().position(), .heading = 0, .speed = 0, .body = bullet_body({2, 2, 2}, power)});
        });
        Actor& bullet = actors[last_spawned_slot];
        update();
        // Taken off by hand, or it could strike again once the shield has run out.
        bullet.flags = 0;
    }

    // Counts the shots of one kind that leave while the fire button is held.
    static int shots_fired(PlayerShotKind kind, int updates, int buttons = INPUT_A) {
        int count = 0;
        for (int i = 0; i < updates; ++i) {
            // One update at a time, with the button never seen up between them, so the gun takes
            // the whole loop as a single press.
            hold(buttons, 1);
            for (Actor* shot : all_of(ACTOR_PLAYER_SHOT)) {
                count += PlayerShot{*shot}.kind == kind;
                // Shots of all kinds are removed at once: none is counted twice, and none lives to
                // reach a target.
                shot->flags = 0;
            }
        }
        return count;
    }
};

TEST_F(Player, FliesInFor62UpdatesToItsHome) {
    EXPECT_EQ(launch(), 62);
    EXPECT_EQ(ship().position(), (Vec3{0, 48, 160}));
}

// x starts at 0, so four updates to the right give the pace directly: 28 for the YF23J, cut to 20
// while the second button is held.
TEST_F(Player, EachShipHasItsOwnPaceAndAllStopAtTheEdge) {
    const struct {
        Ship ship;
        int buttons, in_four_updates;
    } cases[] = {{SHIP_AZID, 0, 22}, {SHIP_IZOD, 0, 22}, {SHIP_YF23J, 0, 28}, {SHIP_YF23J, INPUT_B, 20}};
    for (const auto& c : cases) {
        launch(c.ship);
        hold(INPUT_RIGHT | c.buttons, 4);
        EXPECT_EQ(ship().x, c.in_four_updates);
        // Enough for the slowest: from 22 to -134 is 156 units, about 29 updates at 5.5 each, and
        // the way down is shorter.
        hold(INPUT_LEFT | INPUT_DOWN, 60);
        EXPECT_EQ(ship().position(), (Vec3{-134, 95, 160}));
    }
}

// After 15 updates of warming up, 160 of firing give 80 vulcan shots, one for every two updates,
// or 32 homing shots, one for every five. The next 28 are silent, 13 to cool and 15 to warm up
// again, although the button stays down throughout.
TEST_F(Player, GunsWarmUpThenFireUntilTheyOverheat) {
    const struct {
        Ship ship;
        PlayerShotKind kind;
        int shots;
    } cases[] = {{SHIP_AZID, SHOT_VULCAN, 80}, {SHIP_IZOD, SHOT_HOMING, 32}};
    for (const auto& c : cases) {
        launch(c.ship);
        EXPECT_EQ(shots_fired(c.kind, 15), 0);
        EXPECT_EQ(shots_fired(c.kind, 160), c.shots);
        EXPECT_EQ(shots_fired(c.kind, 13 + 15), 0) << "cooling down and warming up again";
        EXPECT_GT(shots_fired(c.kind, 5), 0);
    }
}

// The stream fires once an update. The first 160 after the warm-up are all there, and the gap
// falls in the 160 that follow.
TEST_F(Player, TheStreamMissesOneUpdateIn160) {
    launch(SHIP_YF23J);
    EXPECT_EQ(shots_fired(SHOT_STREAM, 15 + 160), 160);
    EXPECT_EQ(shots_fired(SHOT_STREAM, 160), 159);
}

// After 10 updates off the button the vulcan fires at its normal rate, one shot in two updates.
// After 20 it must warm up again, so two updates bring nothing.
TEST_F(Player, AQuickSecondPressNeedsNoWarmingUp) {
    launch();
    shots_fired(SHOT_VULCAN, 30);
    update(10);
    EXPECT_EQ(shots_fired(SHOT_VULCAN, 2), 1);
    update(20);
    EXPECT_EQ(shots_fired(SHOT_VULCAN, 2), 0);
}

TEST_F(Player, HoldingTheSecondButtonHalfASecondStopsTheGunYetStillRolls) {
    launch();
    shots_fired(SHOT_VULCAN, 20);
    // Counted in ticks, the hold reaches 30 on the 16th update and 58 on the 29th.
    EXPECT_GT(shots_fired(SHOT_VULCAN, 15, INPUT_A | INPUT_B), 0);
    EXPECT_EQ(shots_fired(SHOT_VULCAN, 14, INPUT_A | INPUT_B), 0);
    EXPECT_EQ(status().mode, MODE_CONTROL);
    // This update holds the first button alone, so it is the release of the second, and the
    // release is what starts the roll.
    shots_fired(SHOT_VULCAN, 1);
    EXPECT_EQ(status().mode, MODE_ROLL);
}

// With one target on either side, both flags can be set only if the missiles do not all go for the
// same one.
TEST_F(Player, SideMissilesTakeATargetEachAndFindIt) {
    launch();
    const Actor& left = target(-90, -70);
    const Actor& right = target(90, -70);
    hold(INPUT_A, 40);
    EXPECT_NE(update_until([&] { return left.has(ACTOR_FLAG_HIT) && right.has(ACTOR_FLAG_HIT); }, 90), -1);
}

TEST_F(Player, AMissileWithoutATargetFliesStraightUp) {
    launch();
    hold(INPUT_A, 40);
    update(40);
    // The 40 updates without fire let the vulcan shots leave, so just the two side missiles are
    // left to count.
    const auto missiles = all_of(ACTOR_PLAYER_SHOT);
    ASSERT_EQ(missiles.size(), 2u);
    EXPECT_EQ(missiles[0]->x, -34);
    EXPECT_EQ(missiles[1]->x, 34);
    EXPECT_NE(update_until([] { return count_of(ACTOR_PLAYER_SHOT) == 0; }, 60), -1);
}

TEST_F(Player, AMissileThatFoundNoTargetTakesOneThatComesLater) {
    launch();
    hold(INPUT_A, 40);
    std::vector<Actor*> missiles;
    for (Actor* shot : all_of(ACTOR_PLAYER_SHOT)) {
        // The hold has only just ended, so vulcan shots may still be in flight and have to be
        // sorted out by kind.
        if (Seeker{*shot}.kind == SHOT_SIDE_MISSILE) missiles.push_back(shot);
    }
    ASSERT_EQ(missiles.size(), 2u);
    for (Actor* missile : missiles) EXPECT_EQ(Seeker{*missile}.target_slot, NO_SLOT);

    update(20);  // out of the launch, and homing on nothing
    // Placed 60 above where the missile is now and midway between the two, so its height is read
    // after they have flown on.
    const Actor& late = target(0, missiles[0]->y - 60);
    EXPECT_NE(update_until([&] { return late.has(ACTOR_FLAG_HIT); }, 30), -1);
}

// shoot_at_ship() spends an update too, so the second hit comes 18 updates after the first and the
// third comes 21 after. The third costs armour, which shows that a hit on the shield does not
// start its 20 updates over.
TEST_F(Player, AHitCostsArmourAndShieldsFor20Updates) {
    launch();
    shoot_at_ship(80);
    EXPECT_EQ(status().armour, 920);
    update(17);
    shoot_at_ship(80);
    EXPECT_EQ(status().armour, 920);
    update(2);
    shoot_at_ship(80);
    EXPECT_EQ(status().armour, 840);
}

TEST_F(Player, AWreckBurnsOutAndNoRefillRevivesIt) {
    launch();
    status().armour = 80;
    shoot_at_ship(80);
    EXPECT_FALSE(ship().dying()) << "no armour left, but alive";
    // Waits out the shield that the last hit raised; otherwise the final bullet would do nothing.
    update(21);
    shoot_at_ship(1);
    // The refill is offered after the fatal hit, and it must be used up without giving the wreck
    // any armour.
    armour_refill = 25;
    update();
    EXPECT_EQ(status().armour, HP_DEAD);
    EXPECT_EQ(armour_refill, 0);
    EXPECT_NE(update_until([] { return count_of(ACTOR_PLAYER_SHIP) == 0; }, 60), -1);
}

// Without a shield the refill counts once, 500 + 100 = 600. While the flash hides the glow it goes
// on adding, and full armour stops it: 1000 for the Azid, 800 for the Izod.
TEST_F(Player, ARefillGoesOnUntilItsGlowIsSeenButNeverPastFullArmour) {
    const struct {
        Ship ship;
        bool shielded;
        int armour;
    } cases[] = {{SHIP_AZID, false, 600}, {SHIP_AZID, true, 1000}, {SHIP_IZOD, true, 800}};
    for (const auto& c : cases) {
        launch(c.ship);
        status().armour = 500;
        if (c.shielded) shoot_at_ship(0);  // harmless, but the flash hides the glow for 20 updates
        armour_refill = 100;
        EXPECT_NE(update_until([] { return armour_refill == 0; }, 30), -1);
        EXPECT_EQ(status().armour, c.armour);
    }
}

TEST_F(Player, ARollInPlaceDodgesAndEndsWhereItBegan) {
    launch();
    hold(INPUT_B, 2);
    // This update sees the button up, which starts the roll, so the bullet arrives in the middle
    // of it.
    update();
    shoot_at_ship(80);
    EXPECT_EQ(status().armour, 1000);
    EXPECT_NEAR(update_until([] { return status().mode == MODE_CONTROL; }), 30, 1);
    EXPECT_EQ(ship().position(), (Vec3{0, 48, 160}));
}

TEST_F(Player, ASlantingRollGoesOnAlongTheEdge) {
    launch();
    // Thirty updates at about 5.5 units are more than the 134 to the edge, so the roll starts with
    // no room left sideways.
    hold(INPUT_RIGHT, 30);
    hold(INPUT_B, 1);
    hold(INPUT_RIGHT | INPUT_UP, 30);
    // The roll may carry the ship up to 7 past the edge, but it must still climb from 48 to above
    // -30.
    EXPECT_LE(ship().x, 134 + 7);
    EXPECT_LT(ship().y, -30);
}

TEST_F(Player, TheLockOnBlastGrowsWithTheTimeOnTarget) {
    const struct {
        int updates, blasts, power;
    } cases[] = {{40, 6, 100}, {60, 8, 125}, {90, 12, 175}, {120, 10, 250}};
    for (const auto& c : cases) {
        launch();
        // From the ship at 0, 48 this one is about 77 away and the one ahead 128, so a lock by
        // distance alone would pick the wrong one.
        target(60, 0);  // nearer, but outside the cone
        const Actor& ahead = target(0, -80);
        hold(INPUT_B, c.updates);
        EXPECT_TRUE(lock_on_active);
        EXPECT_EQ(lock_on_serial, ahead.serial);
        // A single tick sees the button released, so the blasts are counted as they are spawned.
        // Their power rises with the time held, but their number does not: 12 after 90 updates, 10
        // after 120.
        tick();
        const auto blasts = all_of(ACTOR_EFFECT);
        ASSERT_EQ(std::ssize(blasts), c.blasts);
        EXPECT_EQ(blasts[0]->power, c.power);
        // The blasts do not hurt at once, so they are given time before the hit is looked for.
        update(12);
        EXPECT_TRUE(ahead.has(ACTOR_FLAG_HIT));
    }
}

TEST_F(Player, ATargetThatLeavesTheConeIsLost) {
    launch();
    Actor& enemy = target(0, -80);
    hold(INPUT_B, 50);
    enemy.x = 100;
    // One more update with the button down lets the lock notice that the enemy has moved aside,
    // before the next update releases it.
    hold(INPUT_B, 1);
    update();
    EXPECT_EQ(count_of(ACTOR_EFFECT), 0);
}

}  // namespace
