// The scripts' commands, and the craft that they send in.
#include <set>

#include "core/actors/collision.h"
#include "core/actors/hits.h"
#include "core/actors/script_reader.h"
#include "core/data/run_state.h"
#include "core/data/stage_state.h"
#include "render/camera.h"
#include "render/sprite_ids.h"
#include "stage/enemies/enemies.h"
#include "stage/enemies/paths.h"
#include "stage/motion.h"
#include "stage/projectiles/body.h"
#include "stage/scripts/waves.h"
#include "tests/support/arena.h"
#include "tests/support/running_game.h"

namespace {

// Plays one script command at a time through the real script reader and checks which craft come,
// what they fire, what they pay and when they are gone. The usual route is command() to send a
// craft in, updates until some condition holds, perhaps a kill, and then a look at the score or
// the field. The actors, the score and the spawn template are globals, so a test that loops over
// cases calls reset() before each. Where a script would take too long to reach a state, an actor
// is built by hand and put straight on the field.
class Enemies : public Arena {
protected:
    // Loaded again for each test, since gtest builds a new fixture for each. It must be in
    // enemy_path_table before a path follower flies, so command() installs it, and a test that
    // puts followers on the field by hand has to do so itself.
    const std::vector<u8> paths = RunningGame::built_resource("RCDATA/ENEMOV0");

    // Has the real reader play a script of this one command.
    void command(StageNumber stage, u8 number, const Actor& left_in_template = {}) {
        // The whole script is the command's number, so a command can be played this way only if it
        // needs no further bytes.
        const u8 script[] = {number};
        stage_number = stage;
        enemy_path_table = paths;
        start_stage_script(script);
        act_as({}, [&] {
            // The command writes its fields over this template, so whatever it leaves alone shows
            // up in the craft. The default wipes the template; a test passes other values to
            // imitate an earlier spawn of the same update.
            spawn = left_in_template;
            read_stage_script(script);
        });
    }

    // A slot without flags is free, whatever type it still holds. INERT actors are passed over
    // because the arena may keep some of its own on the field.
    static bool field_is_empty() {
        return std::ranges::all_of(actors, [](const Actor& a) { return a.flags == 0 || a.type == INERT; });
    }

    // Lets the field run until it is empty, and returns every type that was seen on it.
    static std::set<ActorType> play_out() {
        std::set<ActorType> seen;
        // The test doubles as the recorder: types are noted before the field is judged, so nothing
        // seen on the last call is lost. An actor that comes and goes inside one update is not
        // noticed.
        const auto note_and_test = [&] {
            for (const Actor& actor : actors) {
                if (actor.flags != 0) seen.insert(actor.type);
            }
            return field_is_empty();
        };
        // Running out of the 1200 updates fails the test but does not stop it, so the caller still
        // gets the types seen so far and can report on them.
        EXPECT_NE(update_until(note_and_test, 1200), -1) << "something never leaves";
        return seen;
    }

    // With its hp emptied first, a strike of 1 is enough for a craft of any strength. The kill is
    // settled in the update, so scores can be read on return; by then the slot may be free, and
    // craft should not be used as if it were still the same actor.
    static void shoot_down(Actor& craft) {
        craft.hp = 0;
        strike(craft, 1);
        update();
    }
};

// A number has a meaning only together with its stage: command 1 is a dart over the ocean but an
// interceptor at the tower. A new row therefore needs both.
TEST_F(Enemies, EveryCraftComesAttacksAndLeaves) {
    const struct {
        StageNumber stage;
        u8 command;
        // The drifting and spinning objects have no shot to name, so their rows give the craft's
        // own type twice and the second check adds nothing.
        ActorType craft, weapon;
    } cases[] = {
        {STAGE_OCEAN, 1, ACTOR_DART, ACTOR_ROUND_BULLET},
        {STAGE_OCEAN, 2, ACTOR_DROP_GUNSHIP, ACTOR_SPIN_BULLET},
        {STAGE_OCEAN, 6, ACTOR_CHARGER, ACTOR_ACCEL_BULLET},
        {STAGE_OCEAN, 7, ACTOR_PATH_FOLLOWER_A, ACTOR_ROUND_BULLET},
        {STAGE_OCEAN, 8, ACTOR_PATH_FOLLOWER_B, ACTOR_ROUND_BULLET},
        {STAGE_OCEAN, 22, ACTOR_PATH_FOLLOWER_C, ACTOR_ROUND_BULLET},
        {STAGE_OCEAN, 23, ACTOR_CROSSING_DIVER_RIGHT, ACTOR_EFFECT},
        {STAGE_OCEAN, 24, ACTOR_CROSSING_DIVER_LEFT, ACTOR_EFFECT},
        {STAGE_OCEAN, 25, ACTOR_MISSILE_CHARGER, ACTOR_HOMING_MISSILE},
        {STAGE_OCEAN, 28, ACTOR_DROP_ATTACKER, ACTOR_HOMING_MISSILE},
        {STAGE_OCEAN, 29, ACTOR_DROP_ATTACKER, ACTOR_GUIDED_MISSILE},
        {STAGE_OCEAN, 30, ACTOR_DROP_ATTACKER, ACTOR_ROUND_BULLET},
        {STAGE_OCEAN, 31, ACTOR_BURST_GUNSHIP, ACTOR_ROUND_BULLET},
        {STAGE_ORBIT, 11, ACTOR_DRIFTING_OBJECT, ACTOR_DRIFTING_OBJECT},
        {STAGE_ORBIT, 16, ACTOR_DRIFTING_OBJECT, ACTOR_DRIFTING_OBJECT},
        {STAGE_ORBIT, 18, ACTOR_SPINNING_OBJECT, ACTOR_SPINNING_OBJECT},
        {STAGE_TOWER, 1, ACTOR_INTERCEPTOR, ACTOR_SPIN_BULLET},
        {STAGE_TOWER, 3, ACTOR_RISING_LAUNCHER, ACTOR_GUIDED_MISSILE},
        {STAGE_TOWER, 4, ACTOR_PATH_FOLLOWER_D, ACTOR_ROUND_BULLET},
        {STAGE_TOWER, 5, ACTOR_STRIKE_MARKER, ACTOR_CHAIN_BULLET},
        {STAGE_TOWER, 6, ACTOR_MISSILE_POD, ACTOR_GUIDED_MISSILE},
        {STAGE_FORTRESS, 26, ACTOR_SPIRAL_GUNSHIP, ACTOR_ROUND_BULLET},
        {STAGE_FORTRESS, 29, ACTOR_SPIRAL_GUNSHIP, ACTOR_ROUND_BULLET},
        {STAGE_FORTRESS, 32, ACTOR_KAMIKAZE_FIGHTER, ACTOR_GUIDED_MISSILE},
        {STAGE_FORTRESS, 33, ACTOR_STRAFING_GUNSHIP, ACTOR_ROUND_BULLET},
        {STAGE_FORTRESS, 36, ACTOR_BEZIER_FLYER, ACTOR_ROUND_BULLET},
        {STAGE_FORTRESS, 48, ACTOR_INTERCEPTOR, ACTOR_SPIN_BULLET},
    };
    for (const auto& c : cases) {
        // The unary plus turns the small integers into int, so that a byte is printed as a number
        // and not as a character.
        SCOPED_TRACE(testing::Message() << "stage " << +c.stage << ", command " << +c.command);
        reset();
        command(c.stage, c.command);
        const auto seen = play_out();
        EXPECT_TRUE(seen.contains(c.craft));
        EXPECT_TRUE(seen.contains(c.weapon));
        // Nothing was shot at, so a craft that merely leaves must pay nothing.
        EXPECT_EQ(scores[score_slot], 0);
    }
}

// Registers that no update reads before it writes them, or at all, are still the command's to give, and not
// what an earlier spawn of the update left behind.
TEST_F(Enemies, ACommandGivesEveryRegisterOfItsRecipe) {
    using Field = int (*)(const Actor&);
    // Lambdas without captures convert to the plain pointer type Field, and returning int lets the
    // b and w registers share one table.
    const Field heading = [](const Actor& a) -> int { return a.b1; };
    const Field state = [](const Actor& a) -> int { return a.b6; };
    const Field kind_code = [](const Actor& a) -> int { return a.w7; };
    const struct {
        StageNumber stage;
        u8 command;
        Field field;
        int expected;
    } cases[] = {
        {STAGE_OCEAN, SCRIPT_DART, heading, 7},
        {STAGE_ORBIT, SCRIPT_DART, heading, 7},
        {STAGE_TOWER, 5, state, 0},
        {STAGE_ORBIT, 10, kind_code, 15},
        {STAGE_ORBIT, 11, kind_code, 20},
        {STAGE_ORBIT, 12, kind_code, 5},
        {STAGE_ORBIT, 13, kind_code, 10},
        {STAGE_ORBIT, 16, kind_code, 10},
        {STAGE_ORBIT, 17, kind_code, 20},
        {STAGE_ORBIT, 18, kind_code, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << +c.stage << ", command " << +c.command);
        reset();
        // The 9 and 99 are values that no row expects, so a state or kind code the command forgot
        // to give is caught. The heading is left at 0 and must come out as 7.
        command(c.stage, c.command, {.b6 = 9, .w7 = 99});
        // One actor in use besides the INERT ones proves that the command spawned exactly one, so
        // last_spawned_slot is sure to be its craft.
        ASSERT_EQ(count_of(INERT) + 1, std::ranges::count_if(actors, [](const Actor& a) { return a.flags; }));
        EXPECT_EQ(c.field(actors[last_spawned_slot]), c.expected);
    }
}

// The numbers are good ones elsewhere: 16 sends in a drifting object in orbit, and the dart
// belongs to the ocean. There is no reset() between the three, so a craft from any of them would
// still be there at the end.
TEST_F(Enemies, ACommandOfAnotherStageDoesNothing) {
    command(STAGE_OCEAN, 16);
    command(STAGE_FORTRESS, SCRIPT_DART);
    command(STAGE_MOON_BASE, SCRIPT_SQUAD_PAIR);
    EXPECT_TRUE(field_is_empty());
    EXPECT_FALSE(stage_end_flag);
}

TEST_F(Enemies, ASquadronPaysOnlyWhenThePlayerDownsEveryMember) {
    for (const int kills : {5, 4}) {
        reset();
        // As after the ocean's clouds were spawned in the same update.
        command(STAGE_OCEAN, SCRIPT_SQUAD_RIGHT, {.w0 = 250, .w1 = 160});
        for (int member = 0; member < kills; ++member) {
            // Members come 7 updates apart. After the first, shoot_down() has already spent one
            // update of the interval, so 6 are left. Waiting for a count of exactly 1 works
            // because each member is shot before the next arrives.
            EXPECT_EQ(update_until([] { return count_of(ACTOR_PATH_FOLLOWER_A) == 1; }), member == 0 ? 7 : 6);
            shoot_down(*all_of(ACTOR_PATH_FOLLOWER_A)[0]);
        }
        play_out();
        // Each kill pays 80, and the bonus of 120 a member is added only for a full set: 400 + 600
        // = 1000 for five, but 320 for four, whose fifth member escapes during play_out().
        EXPECT_EQ(scores[score_slot], kills == 5 ? 5 * 80 + 5 * 120 : 4 * 80);
    }
}

TEST_F(Enemies, ASquadronReleasesEveryMemberFromEitherReleasingState) {
    for (const u16 state : {0, 1}) {
        reset();
        enemy_path_table = paths;
        Actor controller = {.type = ACTOR_SQUADRON, .y = -100, .z = PLAYER_PLANE, .group_bonus = 120};
        // Squadron is a view that writes into the controller's own registers, so these must be
        // filled in before put() places the actor.
        Squadron squadron{controller};
        squadron.state = state;
        squadron.member_type = ACTOR_PATH_FOLLOWER_C;  // down and away, past the player
        squadron.member_count = 3;
        put(controller);
        // Serials are gathered, not slots or a running count: a member stays on the field over
        // many updates and must count once, and a slot can be used again by another.
        std::set<u16> members;
        const int updates = update_until([&] {
            for (const Actor* member : all_of(ACTOR_PATH_FOLLOWER_C)) members.insert(member->serial);
            return count_of(ACTOR_SQUADRON) == 0;
        });
        EXPECT_NE(updates, -1) << "from state " << state;
        EXPECT_EQ(members.size(), 3u) << "from state " << state;
        // The controller carries a bonus of 120, so one paid out wrongly when the controller goes
        // would show here.
        EXPECT_EQ(scores[score_slot], 0) << "none was shot down";
    }
}

TEST_F(Enemies, ACrossingDiverFromTheRightAsksFor20PercentTransparency) {
    const struct {
        u8 command;
        u16 transparency;
    } cases[] = {{23, 0}, {24, 20}};
    for (const auto& c : cases) {
        reset();
        command(STAGE_OCEAN, c.command);
        update();
        const auto frames = drawn(SPRITE_CROSSING_DIVER + 1);
        // ASSERT and not EXPECT, because the next line would read the first element of an empty
        // vector.
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].p1, c.transparency) << "command " << +c.command;
    }
}

// The distance picks the factor: 30 gives 8, 50 gives 4, 80 still gives 2, and at 81 the kill pays
// the plain 250. The attacker counts too: a blast doubles the points at 150, where a shot would
// not, and shows a sprite of its own.
TEST_F(Enemies, ACloseKillMultipliesThePointsAndShowsTheMultiplierForSixteenUpdates) {
    const struct {
        ActorType attacker;
        int range, score, sprite;
    } cases[] = {
        {ACTOR_PLAYER_SHOT, 30, 8 * 250, SPRITE_TIMES_8}, {ACTOR_PLAYER_SHOT, 50, 4 * 250, SPRITE_TIMES_4},
        {ACTOR_PLAYER_SHOT, 80, 2 * 250, SPRITE_TIMES_2}, {ACTOR_PLAYER_SHOT, 81, 250, 0},
        {ACTOR_EFFECT, 150, 2 * 250, SPRITE_BLAST_BONUS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.range);
        reset();
        // It stands straight above the player, so the case's range is simply the difference in y.
        // Its hp is left at 0, so that the one marked hit kills it.
        Actor& craft = put({.type = ACTOR_DRIFTING_OBJECT,
                            .collision_class = CLASS_ENEMY,
                            .y = player_y - c.range,
                            .z = PLAYER_PLANE,
                            .b0 = 1,  // holds it still
                            .b3 = 196});
        // A vulcan shot of the player's, or the player's blast.
        constexpr u16 ATTACKER_SLOT = 1;
        // Written straight into a known slot, since mark_hit() needs the slot's number. The huge
        // negative z keeps the attacker away from everything, so the hit marked by hand is the one
        // that counts.
        actors[ATTACKER_SLOT] = {.flags = ACTOR_FLAG_USED,
                                 .type = c.attacker,
                                 .collision_class = CLASS_PLAYER_SHOT,
                                 .power = 1,
                                 .z = -100000,
                                 .b0 = SHOT_VULCAN};
        mark_hit(craft, ATTACKER_SLOT);
        std::vector<u16> fading;
        // Runs on through both the craft and the popup it leaves, and collects the popup's p1 each
        // time the test is made.
        const auto gone = [&] {
            if (c.sprite != 0) {
                for (const DrawEntry& entry : drawn(c.sprite)) fading.push_back(entry.p1);
            }
            return count_of(ACTOR_DRIFTING_OBJECT) + count_of(ACTOR_KILL_BONUS_POPUP) == 0;
        };
        update_until(gone, 30);
        EXPECT_EQ(scores[score_slot], c.score);
        if (c.sprite == 0) continue;
        // Sixteen steps of 5 fix the popup's length and its fade together; a popup drawn twice in
        // one update would also break the match.
        const std::vector<u16> expected = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};
        EXPECT_EQ(fading, expected);
    }
}

// The paying state differs from craft to craft. Over the ocean, command 2 pays 180 + 250 = 430 in
// state 0 and a bare 180 in state 1, while command 6 pays 200 in state 0 and 450 in state 2.
TEST_F(Enemies, AnEarlyKillPaysABonus) {
    const struct {
        StageNumber stage;
        u8 command;
        u8 state;
        int score;
    } cases[] = {
        {STAGE_OCEAN, 2, 0, 180 + 250},     {STAGE_OCEAN, 2, 1, 180},
        {STAGE_OCEAN, 6, 0, 200},           {STAGE_OCEAN, 6, 2, 200 + 250},
        {STAGE_OCEAN, 31, 1, 250 + 250},    {STAGE_FORTRESS, 32, 2, 200},
        {STAGE_FORTRESS, 33, 1, 200 + 200}, {STAGE_FORTRESS, 33, 2, 200},
        {STAGE_FORTRESS, 32, 1, 200 + 250}, {STAGE_OCEAN, 25, 1, 200 + 250},
        {STAGE_OCEAN, 25, 2, 200},
    };
    for (const auto& c : cases) {
        reset();
        command(c.stage, c.command);
        // Taken at once, because last_spawned_slot moves on as soon as the craft fires.
        Actor& craft = actors[last_spawned_slot];
        // Dasher serves here as a view of the state register for all these craft, so a new row
        // must be a craft that keeps its state in the same place.
        ASSERT_NE(update_until([&] { return Dasher{craft}.state == c.state; }), -1);
        shoot_down(craft);
        EXPECT_EQ(scores[score_slot], c.score) << "command " << +c.command << " in state " << +c.state;
    }
}

TEST_F(Enemies, BurstsHaveTheirFullLength) {
    const struct {
        u8 command;
        size_t shots;
    } cases[] = {{SCRIPT_BURST_GUNSHIP, 9}, {33, 30}};
    for (const auto& c : cases) {
        reset();
        command(STAGE_FORTRESS, c.command);
        Actor& craft = actors[last_spawned_slot];
        std::set<u16> bullets;
        update_until([&] {
            // Bullets are noted before the state is tested, so one fired in the update that ends
            // the burst is still counted. Going by serial, a bullet in a reused slot counts as a
            // new one.
            for (const Actor* bullet : all_of(ACTOR_ROUND_BULLET)) bullets.insert(bullet->serial);
            return Dasher{craft}.state == 2;
        });
        EXPECT_EQ(bullets.size(), c.shots);
    }
}

// Its clock is no field of the command, so one sent in with the fleet counts on from the fleet's value,
// round past 255, to the end of its burst.
TEST_F(Enemies, ABurstGunshipSentInWithTheFleetFiresUntilItsClockComesRound) {
    command(STAGE_OCEAN, SCRIPT_BURST_GUNSHIP, {.b4 = 128});
    const BurstGunship gunship{actors[last_spawned_slot]};
    update_until([&] { return gunship.state == 1; });
    // From 128 the byte needs 256 - 128 = 128 updates to come round to 0, and then 18 more to the
    // end of the burst: 146 in all.
    EXPECT_EQ(update_until([&] { return gunship.state == 2; }), 256 - 128 + 18);
}

TEST_F(Enemies, TheStrikeComesOnTheMarkers57thUpdateAndHurtsThePlayer) {
    command(STAGE_TOWER, 5);
    EXPECT_EQ(update_until([] { return count_of(ACTOR_STRIKE_MARKER) == 0; }), 57);
    Actor& player = actors[player_slot];
    // The player is opened to hits only after the marker has gone, so the flag must come from the
    // strike that follows it.
    player.collision_class = COLLIDE_HURT_BY_BODY;
    player.set_half_sizes({2, 3, 3});
    update(7);
    EXPECT_TRUE(player.has(ACTOR_FLAG_HIT));
}

// The update inside shoot_down() both kills the pod and lets the missiles out. Their power of 80
// compares with the 150 of a pod that bursts by itself near the player, in the next test.
TEST_F(Enemies, APodThatIsShotDownReleasesWeakerMissiles) {
    command(STAGE_TOWER, 6);
    shoot_down(actors[last_spawned_slot]);
    const auto missiles = all_of(ACTOR_GUIDED_MISSILE);
    ASSERT_EQ(missiles.size(), 4u);
    EXPECT_EQ(missiles[0]->power, 80);
}

TEST_F(Enemies, APodBurstsStrongerNearThePlayerAndADyingOneJustVanishes) {
    const struct {
        s32 y;
        bool dying;
        size_t missiles;
        int power;
    } cases[] = {{-50, false, 4, 150}, {-50, true, 0, 0}};
    for (const auto& c : cases) {
        reset();
        // It has hp left and nothing strikes it, so a burst can come only from where it is. One
        // update has to be enough for either outcome.
        Actor& pod = put({.type = ACTOR_MISSILE_POD,
                          .collision_class = CLASS_ENEMY,
                          .y = c.y,
                          .z = PLAYER_PLANE,
                          .hp = 80,
                          .b0 = HEADING_DOWN,
                          .b1 = Carrier::POD_FALL_SPEED});
        if (c.dying) pod.flags |= ACTOR_FLAG_DYING;
        update();
        EXPECT_EQ(count_of(ACTOR_MISSILE_POD), 0);
        const auto missiles = all_of(ACTOR_GUIDED_MISSILE);
        ASSERT_EQ(missiles.size(), c.missiles);
        for (const Actor* missile : missiles) EXPECT_EQ(missile->power, c.power);
        EXPECT_EQ(count_of(ACTOR_SPARK) > 0, !c.dying) << "only a burst explodes";
    }
}

// The register holds the passes already made, and this update adds one. In mode 1 a start of 1 is
// thus the second pass, which fires, while 0 and 2 are the first and third, which do not. Mode 0
// fires on odd passes as well, and mode 2 holds its fire even on the second.
TEST_F(Enemies, ARingInterceptorFiresOnlyOnEvenPasses) {
    const struct {
        u16 fire_mode;
        s32 passes;
        int bullets;
    } cases[] = {{0, 0, 1}, {0, 1, 1}, {1, 0, 0}, {1, 1, 1}, {1, 2, 0}, {2, 1, 0}};
    for (const auto& c : cases) {
        reset();
        Actor craft = {
            .type = ACTOR_INTERCEPTOR, .collision_class = CLASS_ENEMY, .y = -60, .z = PLAYER_PLANE};
        Interceptor interceptor{craft};
        interceptor.heading = interceptor.attack_heading = HEADING_DOWN;
        interceptor.state = Interceptor::SHOOTING;
        interceptor.fire_mode = c.fire_mode;
        interceptor.passes = c.passes;
        // The first view still looks at the local craft, so the results are read through a second
        // one on the actor that put() returned.
        const Interceptor flying{put(craft)};
        update();
        EXPECT_EQ(count_of(ACTOR_SPIN_BULLET), c.bullets) << "mode " << c.fire_mode << ", pass " << c.passes;
        EXPECT_EQ(flying.state, Interceptor::FLYING);
        EXPECT_EQ(flying.passes, c.passes + 1);
    }
}

TEST_F(Enemies, ADogfighterWearsOutWithoutScoring) {
    put({.type = ACTOR_DOGFIGHTER, .y = -60, .z = PLAYER_PLANE, .b0 = 24, .b2 = 12});
    // Called without a limit, so the default of update_until() has to stay above 402.
    EXPECT_EQ(update_until([] { return count_of(ACTOR_DOGFIGHTER) == 0; }), 402);
    EXPECT_EQ(scores[score_slot], 0);
}

TEST_F(Enemies, AFollowerStandsStillWhereItsPathRunsOut) {
    std::vector<u8> short_table(PATH_CLIMB + 4, 0x11);  // two steps of +1, +1
    enemy_path_table = short_table;
    const Actor& follower = put({.type = ACTOR_PATH_FOLLOWER_D, .z = PLAYER_PLANE});
    // Ten updates are far more than two steps need. The end at -2, 2 shows that this follower
    // takes its x steps with the sign turned round, and that it stops instead of reading past the
    // table.
    update(10);
    EXPECT_EQ(follower.position(), (Vec3{-2, 2, PLAYER_PLANE}));
}

}  // namespace
