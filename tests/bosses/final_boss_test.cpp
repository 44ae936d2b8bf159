// The final boss's forms and attacks, in the arena.
#include "bosses/final/final_boss.h"

#include "core/data/scene.h"
#include "stage/effects/effects.h"
#include "tests/bosses/boss_arena.h"

namespace {

// Drives the final boss through its forms and attacks by setting its state directly instead of
// playing up to it. The actor and the FinalBoss view of it share the same fields: tests write hp
// and position through the one, and state and clocks through the other. Each test then counts
// updates until the state changes and compares that count, the hp, the score, the shots sent and
// the progress of the route. The clock starts at 10000, above each limit tested here, so a form
// runs out of time only where a test lowers it.
class FinalBossFight : public BossArena {
protected:
    Actor& body = send_in(spawn_final_boss);
    FinalBoss boss{body};

    FinalBossFight() { stage_time_left = 10000; }

    // Besides entering the state, this stops the boss and makes its own place its target, so that
    // movement left over from an earlier case does not carry it away.
    void set_state(FinalBossState state, int hp = 50000) {
        body.set_position({0, -40, PLAYER_PLANE});
        body.hp = hp;
        Steering{body}.set_speed({});
        Steering{body}.set_target({0, -40});
        boss.begin_attack(state);
    }

    int update_until_state(FinalBossState state) {
        return update_until([&] { return boss.state == state; });
    }

    // The strike is only recorded here; the update is what makes the boss react to it, so results
    // can be read as soon as this returns.
    void hit(int damage) {
        strike(body, damage);
        update();
    }
};

TEST_F(FinalBossFight, EachFormEndsByDamageOrByTheClockAndRefillsTheNext) {
    // The rows come in groups around each limit. The first form stays whole with 38000 hp at 8801,
    // and ends either with 37999 hp or at 8800. The volley row has both too little hp and no time
    // left, yet only falls back to the dash with its 500 hp: the form does not break out of that
    // attack.
    const struct {
        FinalBossState from;
        int hp, time_left;
        FinalBossState to;
        int hp_after, progress;
    } CASES[] = {
        {FINAL_BOSS_INTRO, 38000, 8801, FINAL_BOSS_INTRO, 38000, MOON_TURN_BACK},
        {FINAL_BOSS_INTRO, 37999, 8801, FINAL_BOSS_SHELL_BREAK, 37999, MOON_DESCENT},
        {FINAL_BOSS_INTRO, 55500, 8800, FINAL_BOSS_SHELL_BREAK, 55500, MOON_DESCENT},
        {FINAL_BOSS_FORM2_HOVER, 4000, 7201, FINAL_BOSS_FORM2_HOVER, 4000, MOON_TURN_BACK},
        {FINAL_BOSS_FORM2_HOVER, 3999, 7201, FINAL_BOSS_FORM2_POWER_UP, 27999, MOON_LEVELLING},
        {FINAL_BOSS_FORM2_HOVER, 50000, 7200, FINAL_BOSS_FORM2_POWER_UP, 65000, MOON_LEVELLING},
        {FINAL_BOSS_FORM2_DASH, 4000, 5801, FINAL_BOSS_FORM2_DASH, 4000, MOON_TURN_BACK},
        {FINAL_BOSS_FORM2_DASH, 500, 5801, FINAL_BOSS_FORM2_BREAK, 64500, MOON_SPIN},
        {FINAL_BOSS_FORM2_DASH, 4500, 5800, FINAL_BOSS_FORM2_BREAK, 64500, MOON_SPIN},
        {FINAL_BOSS_FORM2_VOLLEY, 500, 5800, FINAL_BOSS_FORM2_DASH, 500, MOON_TURN_BACK},
        {FINAL_BOSS_FORM3_HOVER, 4000, 2501, FINAL_BOSS_FORM3_HOVER, 4000, MOON_TURN_BACK},
        {FINAL_BOSS_FORM3_HOVER, 3000, 2501, FINAL_BOSS_FORM3_BREAK, 55000, MOON_TURN_BACK},
        {FINAL_BOSS_FORM3_HOVER, 9000, 2500, FINAL_BOSS_FORM3_BREAK, 57000, MOON_TURN_BACK},
    };
    difficulty_rate = 0;
    for (const auto& c : CASES) {
        SCOPED_TRACE(testing::Message() << "state " << +c.from << ", " << c.hp << " hp at " << c.time_left);
        set_state(c.from, c.hp);
        // The leg is on its last update, so a single update is enough to reach the decision; a
        // volley would otherwise go on for 32.
        boss.leg_time = 1;
        stage_time_left = c.time_left;
        // Reset for each row, so that a row expecting MOON_TURN_BACK shows that the update left
        // the route alone.
        stage_progress = MOON_TURN_BACK;
        update();
        EXPECT_EQ(boss.state, c.to);
        EXPECT_EQ(body.hp, c.hp_after);
        EXPECT_EQ(stage_progress, c.progress);
    }
}

TEST_F(FinalBossFight, EachTransformationTakesItsTime) {
    set_state(FINAL_BOSS_SHELL_BREAK);
    EXPECT_EQ(update_until_state(FINAL_BOSS_FORM2_HOVER), 41);
    EXPECT_EQ(count_of(ACTOR_STAGE_CAPTION), 1);

    set_state(FINAL_BOSS_FORM2_POWER_UP);
    // The state is entered directly, so its clock is set by hand to make the 100 updates count
    // from a known start.
    boss.power_up_clock = 0;
    EXPECT_EQ(update_until_state(FINAL_BOSS_FORM2_DASH), 100);

    set_state(FINAL_BOSS_FORM2_BREAK);
    boss.break_clock = 0;
    EXPECT_EQ(update_until_state(FINAL_BOSS_FORM3_HOVER), 91);
    EXPECT_EQ(moon_spin_may_end, 1);

    set_state(FINAL_BOSS_FORM3_BREAK);
    // The break of the second form ran on this same clock just above, so it has to go back to
    // zero.
    boss.break_clock = 0;
    int repairs = 0;
    const auto take_repair_until_done = [&] {
        // Taking the refill and clearing it in one step counts each portion once, although the sum
        // is taken after each update. The total must be 21 portions of 25, which is 525.
        repairs += std::exchange(armour_refill, 0);
        return boss.state == FINAL_BOSS_FORM4_HOVER;
    };
    EXPECT_EQ(update_until(take_repair_until_done), 91);
    EXPECT_EQ(repairs, 21 * 25);
}

TEST_F(FinalBossFight, TheLastFormsPayForHitsUntilTheRouteLetsThemDie) {
    difficulty_rate = 0;
    stage_progress = MOON_IN_SPACE;
    // In space, a hit of 100 on the third form pays 50 points and does not break it, even at 4000
    // hp and at the end of a leg.
    set_state(FINAL_BOSS_FORM3_HOVER, 4000);
    boss.leg_time = 1;
    hit(100);
    EXPECT_EQ(boss.state, FINAL_BOSS_FORM3_HOVER);
    EXPECT_EQ(scores[score_slot], 50);

    set_state(FINAL_BOSS_FORM4_HOVER, 4000);
    // The last form pays 100 for the same hit, which brings the score to 150, and loses no hp by
    // it.
    hit(100);
    EXPECT_EQ(body.hp, 4000);
    EXPECT_EQ(scores[score_slot], 150);
    EXPECT_EQ(bonus_display_ticks, 5);

    // The boss gets one update in the tunnel before it is hit. A hit of 1 then suffices despite
    // the 4000 hp, and the kill adds 65000 to the 150 points already paid.
    stage_progress = MOON_TUNNEL;
    update();
    hit(1);
    EXPECT_EQ(scores[score_slot], 65150);
    EXPECT_EQ(stage_progress, MOON_TUNNEL_EXIT);
    EXPECT_EQ(update_until(stage_cleared), 200);
    EXPECT_TRUE(body.dying());
}

TEST_F(FinalBossFight, ATimeOutOpensTheTunnelOnlyWhenItShattersAndLeavesNoStraySparks) {
    set_state(FINAL_BOSS_FORM4_HOVER);
    stage_time_left = 200;
    EXPECT_EQ(update_until([] { return stage_progress == MOON_TUNNEL_EXIT; }), 65);
    // The whole death takes 201 updates from the time-out, of which 65 have passed when the tunnel
    // opens, so 136 remain.
    EXPECT_EQ(update_until(stage_cleared), 201 - 65);
    EXPECT_EQ(scores[score_slot], 0);
    EXPECT_NEAR(body.y, -40, 12);
    EXPECT_NEAR(body.z, PLAYER_PLANE + 11, 10);

    // With the boss gone nothing renews its sparks, and 100 updates give those still flying time
    // to burn out.
    body.flags = 0;
    update(100);
    EXPECT_EQ(count_of(ACTOR_SPARK), 0);
}

// Only some of its shots are given a collision box; the rest keep the template's, and none came before them.
TEST_F(FinalBossFight, EachAttackLastsItsTimeAndSendsItsShots) {
    const struct {
        FinalBossState attack, then;
        int updates;
        ActorType shot;
        int count;
        Vec3 box;
    } CASES[] = {
        {FINAL_BOSS_FORM2_VOLLEY, FINAL_BOSS_FORM2_DASH, 32, ACTOR_SPIN_BULLET, 16, {6, 6, 4}},
        {FINAL_BOSS_FORM3_STREAMS, FINAL_BOSS_FORM3_HOVER, 64, ACTOR_CHAIN_BULLET, 2 * 48, {}},
        {FINAL_BOSS_FORM3_SWEEP, FINAL_BOSS_FORM3_HOVER, 84, ACTOR_STRAIGHT_CHAIN_BULLET, 2 * 64, {}},
        {FINAL_BOSS_FORM3_PODS, FINAL_BOSS_FORM3_HOVER, 48, ACTOR_FINAL_BOSS_POD, 2, {}},
        {FINAL_BOSS_FORM3_BARRAGE, FINAL_BOSS_FORM3_HOVER, 64, ACTOR_CHAIN_BULLET, 6 * 44, {}},
        {FINAL_BOSS_FORM4_DARTS, FINAL_BOSS_FORM4_HOVER, 32, ACTOR_PIXEL_DART, 3, {}},
        {FINAL_BOSS_FORM4_MISSILES, FINAL_BOSS_FORM4_HOVER, 64, ACTOR_TRAIL_MISSILE, 10, {6, 6, 6}},
    };
    move_player({0, -110, PLAYER_PLANE});
    for (const auto& c : CASES) {
        SCOPED_TRACE(+c.attack);
        set_state(c.attack);
        int shots = 0;
        const auto sweep_up_until_done = [&] {
            for (Actor* shot : all_of(c.shot)) {
                // A parent id is the parent's serial plus one. The test keeps out shots of the
                // same type that come from another actor.
                if (shot->parent_id == body.serial + 1) {
                    ++shots;
                    EXPECT_EQ(shot->half_sizes(), c.box);
                }
                // Cleared whether counted or not, so that it is not counted again after the next
                // update or in a later case.
                shot->flags = 0;
            }
            // Checked after the sweep, so that shots sent in the attack's final update still
            // count.
            return boss.state == c.then;
        };
        EXPECT_EQ(update_until(sweep_up_until_done), c.updates);
        EXPECT_EQ(shots, c.count);
    }
}

TEST_F(FinalBossFight, OnTheWingItAnswersAPlayerBehindItAtAnyDifficulty) {
    difficulty_rate = 0;
    // Places the player relative to the boss, with positive y downward. Watching stops as soon as
    // the dash speed rises above 1, or after two updates, so what was born belongs to this one
    // decision.
    const auto decide_with_player_at = [&](s32 right, s32 down) {
        set_state(FINAL_BOSS_FORM2_DASH, 5000);
        boss.dash_speed = 1;
        move_player(body.position() + Vec3{right, down, 0});
        watch(body, 2, [&] { return boss.dash_speed > 1; });
    };
    decide_with_player_at(0, 80);
    EXPECT_EQ(boss.state, FINAL_BOSS_FORM2_DASH);
    EXPECT_EQ(born.count(ACTOR_GUIDED_MISSILE), 0u);

    // Above and to the side brings a pair of missiles, straight below brings none, and almost
    // straight above brings the volley.
    decide_with_player_at(-87, -50);
    EXPECT_EQ(born.count(ACTOR_GUIDED_MISSILE), 2u);
    for (const Actor* missile : all_of(ACTOR_GUIDED_MISSILE)) EXPECT_EQ(missile->half_sizes(), Vec3{});
    // Its smoke must not have turned their flashes into puffs.
    const auto is_flash = [](Actor* effect) { return Effect{*effect}.kind == EFFECT_FIREBALL; };
    EXPECT_EQ(std::ranges::count_if(all_of(ACTOR_EFFECT), is_flash), 2);

    decide_with_player_at(10, -70);
    EXPECT_EQ(boss.state, FINAL_BOSS_FORM2_VOLLEY);
}

TEST_F(FinalBossFight, ItDodgesALockOn) {
    set_state(FINAL_BOSS_FORM2_DASH);
    boss.has_dashed = true;
    boss.heading = HEADING_RIGHT;
    boss.dash_speed = 10;
    scene_tick = 0;
    lock_on_active = true;
    lock_on_serial = body.serial;
    update();
    // Still at 0 although it was dashing at speed 10: the turn takes the place of that update's
    // movement, and the new dash starts from speed 1.
    EXPECT_EQ(body.x, 0);
    EXPECT_EQ(boss.heading, HEADING_LEFT);
    EXPECT_EQ(boss.dash_speed, 1);
}

}  // namespace
