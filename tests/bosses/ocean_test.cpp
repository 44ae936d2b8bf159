// The flagship with its zones and drones, and the fleet.
#include "bosses/ocean/flagship.h"
#include "core/actors/collision.h"
#include "render/sprite_ids.h"
#include "stage/effects/effects.h"
#include "tests/bosses/boss_arena.h"

namespace {

using enum Flagship::State;

// Follows the flagship from its intact form, through catching fire, to the wreck, and then the
// lesser warships of the fleet. The ship's cannons and missile bay are separate hit zones with hp
// of their own, and what is left of them decides which attacks the wreck has. Tests shoot zones
// off before or during the fire and compare what comes back. The fleet tests move the camera as
// well, since a warship acts by its depth and by whether it is in view.
class OceanBoss : public BossArena {
protected:
    Actor& ship = send_in(spawn_stage1_boss);

    OceanBoss() {
        boss_phase = BOSS_PHASE_WARNED;
        update(70);
    }

    // Gives null once the zone is gone, which some tests expect; the others dereference the result
    // and so need the zone to be there.
    static Actor* zone(Zone number) {
        for (Actor* found : all_of(ACTOR_ATTACHED_HITZONE)) {
            if (found->b7 == number) return found;
        }
        return nullptr;
    }

    void wreck() {
        // Low enough to set the ship alight; the wait then runs through the whole fire until the
        // wreck hovers.
        ship.hp = 15999;
        ASSERT_GT(update_until([&] { return ship.b0 == WRECK_HOVERING; }), 0);
    }
};

TEST_F(OceanBoss, BothFormsUseAllTheirAttacks) {
    // Drones that live hold some attacks back.
    watch(ship, 6000, [&] { return ship.b6 = 0, false; });
    EXPECT_EQ(states, (std::set<int>{HOVERING, CLOSING_IN, LASERS, MISSILES, CANNONS}));
    for (const ActorType sent : {ACTOR_STAGE1_BOSS_DRONE, ACTOR_ROCKET_DRONE, ACTOR_LASER_BOLT,
                                 ACTOR_GUIDED_MISSILE, ACTOR_ROUND_BULLET}) {
        EXPECT_TRUE(born.contains(sent)) << sent;
    }

    wreck();
    EXPECT_EQ(boss_phase, BOSS_PHASE_SECOND_FORM);
    watch(ship, 3000);
    EXPECT_EQ(states, (std::set<int>{WRECK_HOVERING, WRECK_MISSILES, WRECK_CANNONS, WRECK_FIRE_SPRAY,
                                     WRECK_FLAME_CURTAIN, WRECK_FLARE_BOMBS}));

    shoot_down(ship);
    EXPECT_EQ(update_until(stage_cleared), 181);
    update(200);
    EXPECT_EQ(count_of(ACTOR_EFFECT), 0) << "a muzzle flash never burnt out";
}

TEST_F(OceanBoss, OnlyIntactCannonsComeBackOnTheWreck) {
    shoot_down(*zone(ZONE_LEFT_CANNON));
    EXPECT_EQ(scores[score_slot], 4000);
    // An odd value, to tell a zone that is carried over from one that is made anew: the bay keeps
    // its 123, while the intact cannon returns with 12000.
    zone(ZONE_MISSILE_BAY)->hp = 123;
    wreck();
    EXPECT_EQ(zone(ZONE_LEFT_CANNON), nullptr);
    EXPECT_EQ(zone(ZONE_RIGHT_CANNON)->hp, 12000);
    EXPECT_EQ(zone(ZONE_RIGHT_CANNON)->position(), ship.position() + (Vec3{150, 16, 0}));
    EXPECT_EQ(zone(ZONE_MISSILE_BAY)->hp, 123);
}

TEST_F(OceanBoss, AWreckWithoutZonesHasOnlyFireLeftEvenIfItsBayWasLostWhileItCaughtFire) {
    for (const Zone cannon : {ZONE_RIGHT_CANNON, ZONE_LEFT_CANNON}) shoot_down(*zone(cannon));
    ship.hp = 15999;
    ASSERT_GT(update_until([&] { return ship.b0 == CATCHING_FIRE; }), 0);
    // Shot off in the middle of the fire, when the ship is past its first form but not yet a
    // wreck; the bay must not come back, nor its missiles.
    shoot_down(*zone(ZONE_MISSILE_BAY));
    wreck();
    watch(ship, 2000);
    EXPECT_EQ(states,
              (std::set<int>{WRECK_HOVERING, WRECK_FIRE_SPRAY, WRECK_FLAME_CURTAIN, WRECK_FLARE_BOMBS}));
}

TEST_F(OceanBoss, ACannonShotJustAsTheShipCatchesFireBurstsAndComesBackOnTheWreck) {
    const auto debris = [] {
        return std::ranges::count_if(all_of(ACTOR_EFFECT),
                                     [](const Actor* effect) { return effect->b7 == EFFECT_BURNING_DEBRIS; });
    };
    ship.hp = 15999;
    // The update in here handles both the ship's low hp and the cannon's death, which is the
    // coincidence under test. Unlike a cannon lost earlier, this one returns.
    shoot_down(*zone(ZONE_RIGHT_CANNON));
    ASSERT_EQ(ship.b0, CATCHING_FIRE);
    EXPECT_EQ(zone(ZONE_RIGHT_CANNON), nullptr);
    EXPECT_EQ(debris(), 7) << "it bursts, as a zone shot off in the fight does";
    wreck();
    ASSERT_NE(zone(ZONE_RIGHT_CANNON), nullptr);
    EXPECT_EQ(zone(ZONE_RIGHT_CANNON)->hp, 12000);
    EXPECT_NE(zone(ZONE_LEFT_CANNON), nullptr);
}

TEST_F(OceanBoss, TenLostDronesSetItAlightUnharmed) {
    for (int lost = 0; lost < 10; ++lost) {
        ASSERT_GE(update_until([] { return count_of(ACTOR_STAGE1_BOSS_DRONE) != 0; }, 9000), 0);
        // Compares by the enum's order, in which the states of the first form come before
        // CATCHING_FIRE. The fire must not start before the tenth loss.
        ASSERT_LT(ship.b0, CATCHING_FIRE);
        shoot_down(*all_of(ACTOR_STAGE1_BOSS_DRONE).front());
    }
    EXPECT_GE(update_until([&] { return ship.b0 == CATCHING_FIRE; }), 0);
    // Its hp is untouched, so the lost drones alone brought on the fire.
    EXPECT_EQ(ship.hp, 28000);
}

class Fleet : public BossArena {
protected:
    // With the camera at the origin, a ship's place in the world is also its place relative to the
    // camera.
    Fleet() { camera_x = camera_y = camera_z = 0; }

    static Actor& warship_at(Vec3 position) {
        return send_in([&] { spawn_fleet_warship(position); });
    }

    // The camera keeps pace with it.
    void follow(Actor& ship, int updates) {
        // Moves the camera before each update, so that the ship does not drift out of view, where
        // it could not be hit.
        watch(ship, updates, [&] { return camera_y = ship.world_y, false; });
    }
};

TEST_F(Fleet, AFarShipLaunchesSixRocketsAndANearOneFiresLasers) {
    Actor& far = warship_at({0, 0, 400});
    follow(far, 3000);
    EXPECT_EQ(born.count(ACTOR_ROCKET_DRONE), 6);
    EXPECT_FALSE(born.contains(ACTOR_LASER_BOLT));
    EXPECT_EQ(drawn(SPRITE_WARSHIP_HAZY).size(), 1);
    EXPECT_EQ(count_of(ACTOR_ROCKET_DRONE), 0);
    // Removed so that nothing it launches is counted for the near ship.
    far.flags = 0;

    follow(warship_at({0, 0, 150}), 500);
    EXPECT_FALSE(born.contains(ACTOR_ROCKET_DRONE));
    EXPECT_TRUE(born.contains(ACTOR_LASER_BOLT));
}

TEST_F(Fleet, AShipOutOfViewCannotBeHitAndDiesUnseen) {
    Actor& ship = warship_at({0, 0, 400});
    update();
    EXPECT_EQ(ship.collision_class, CLASS_ENEMY);
    // One update after the camera has moved away the ship has no collision class. A kill then
    // frees it at once, with no explosion.
    camera_x = 5000;
    update();
    EXPECT_EQ(ship.collision_class, CLASS_NONE);
    shoot_down(ship);
    EXPECT_EQ(ship.flags, 0);
    EXPECT_EQ(count_of(ACTOR_EFFECT), 0);
}

TEST_F(Fleet, ALaserFromTheDepthCrossesThePlayersPlaneNearThePlayer) {
    for (const Vec3 from : {Vec3{0, 48, 260}, Vec3{90, 48, 260}, Vec3{0, -40, 260}}) {
        act_as({}, [&] { fire_turret_laser(from); });
        const Actor& bolt = *all_of(ACTOR_LASER_BOLT).at(0);
        // Stops at the first update in which the bolt has reached the plane, so its place is
        // compared with the player's just as it crosses.
        ASSERT_GT(update_until([&] { return bolt.z <= PLAYER_PLANE; }, 40), 0);
        EXPECT_NEAR(bolt.x, player_x, 12);
        EXPECT_NEAR(bolt.y, player_y, 12);
        EXPECT_GT(update_until([] { return count_of(ACTOR_LASER_BOLT) == 0; }, 10), 0);
    }
}

}  // namespace
