// Whole stages in the real game: how they begin, what the HUD shows, where the backgrounds go, how they end.
#include "stage/director.h"

#include "bosses/ocean/flagship.h"
#include "core/actors/hits.h"
#include "core/actors/script_reader.h"
#include "core/data/run_state.h"
#include "render/draw_list.h"
#include "render/sheets.h"
#include "stage/backgrounds/moon.h"
#include "stage/player/ship.h"
#include "stage/scripts/waves.h"
#include "tests/support/running_game.h"

namespace {

class Stage : public RunningGame {
protected:
    // Places in the stage order, as start_stage() and stage_order_index use them, not stage
    // numbers.
    static constexpr int OCEAN = 0, FORTRESS = 1, MOON = 2;

    static PlayerShip ship() { return {actors[player_slot]}; }

    // Without enemies; the script ends at its byte number `length` - 1.
    void empty_script(const std::string& name, size_t length = 900) {
        std::vector<u8> script(length, SCRIPT_NONE);
        script.back() = SCRIPT_END;
        put_resource("RCDATA/" + name, script);
    }

    void begin(int order_index) {
        // The scripts have to be in place before boot() and start_stage(), so a test that wants
        // another one cannot simply call this afterwards.
        for (const char* name : {"STAGEDATA1", "STAGEDATA6", "STAGEDATA8"}) empty_script(name);
        ASSERT_TRUE(boot());
        start_stage(order_index);
        debug_invulnerable = 1;
    }

    // Two ticks make one update. The limit outlasts an empty script: 900 bytes at about 16 ticks
    // each are 14400. A time-out, -1 from tick_until(), becomes 0 here, because the division
    // rounds towards zero.
    int updates_until(const std::function<bool()>& done) { return tick_until(done, 22000) / 2; }

    // The transparency of each glyph `mark` on the screen, from the left.
    static std::vector<int> marks(char mark) {
        std::vector<int> found;
        for (const DrawEntry& entry : draw_list) {
            // Glyphs are sprites numbered from their character code: '@' is 64, so its sprite is
            // 288.
            if (entry.flags != 0 && entry.sprite_id == mark + 224) found.push_back(entry.p1);
        }
        return found;
    }
};

TEST_F(Stage, FadesInFor13UpdatesAndTimesOutAtNine) {
    begin(OCEAN);
    EXPECT_EQ(stage_time_left, 9898);
    // The 1 adds an update that updates_until() does not see, so the wait itself is 12 long.
    EXPECT_EQ(1 + updates_until([] { return director_state() == DIRECTOR_PLAYING; }), 13);
    // Set by hand to spare the test the long wait from 9898.
    stage_time_left = 20;
    updates_until([] { return director_state() == DIRECTOR_STAGE_CLEAR; });
    EXPECT_EQ(stage_time_left, 9);
    EXPECT_EQ(tick_until_scene(SCENE_RESULT) / 2, 10 + 3 + 1);
    EXPECT_EQ(stage_order_index, 1);
}

// The bonus is 20 for each point of armour: 700 pays 14000 and 200 pays 4000. The repair depends
// on the ship, as 700 comes back as 1000 or as 800, and 200 as 700. HP_DEAD pays nothing, yet the
// next stage starts with 1000.
TEST_F(Stage, AClearPaysForArmourAndCarriesItOverRepaired) {
    const struct {
        Ship ship;
        u16 armour;
        int bonus, carried;
    } cases[] = {{SHIP_AZID, 700, 14000, 1000},
                 {SHIP_IZOD, 700, 14000, 800},
                 {SHIP_YF23J, 200, 4000, 700},
                 {SHIP_AZID, HP_DEAD, 0, 1000}};
    for (const auto& c : cases) {
        settings = SaveData{.ship = c.ship};
        begin(OCEAN);
        // 40 ticks are 20 updates, enough to be past the 13 of the fade-in.
        tick(40);
        ship().armour = c.armour;
        clear_stage();
        tick_until_scene(SCENE_RESULT);
        EXPECT_EQ(scores[score_slot], c.bonus);
        EXPECT_EQ(result_armour, c.armour);
        // Goes straight on to the next stage, where the ship shows what was carried over.
        jump_to(SCENE_STAGE);
        EXPECT_EQ(ship().armour, c.carried);
    }
}

TEST_F(Stage, ALostShipOrGivingUpEndsTheGameEvenDuringAClear) {
    // Three ways to end: the ship's slot is empty, the slot holds an actor with another serial, so
    // it is no longer the same ship, or the player gives up.
    const std::function<void()> endings[] = {[] { actors[player_slot].flags = 0; },
                                             [] { ++actors[player_slot].serial; },
                                             [this] { tap(platform::KEY_F12); }};
    for (const auto& end : endings) {
        begin(FORTRESS);
        tick(40);
        clear_stage();
        // Two updates into the clear, well before the 14 after which the result would appear.
        tick(4);
        end();
        EXPECT_NE(tick_until_scene(SCENE_TITLE, 40), -1);
        // A clear would have moved the index on to the next stage; a lost game leaves it.
        EXPECT_EQ(stage_order_index, FORTRESS);
    }
}

TEST_F(Stage, TheScriptsEndClearsIt) {
    // Two empty bytes and the end. begin() is not used, as it would put the long script back in
    // place.
    empty_script("STAGEDATA1", 3);
    ASSERT_TRUE(boot());
    start_stage(OCEAN);
    EXPECT_EQ(1 + updates_until([] { return director_state() == DIRECTOR_STAGE_CLEAR; }), 33);
}

TEST_F(Stage, ADebugKeyCountsOnlyAsThePauseEnds) {
    begin(OCEAN);
    tick(40);
    // The key stays down from here on: alone it does nothing, and it counts only when the second
    // Escape ends the pause.
    press(platform::KEY_F7);
    tick(4);
    EXPECT_EQ(director_state(), DIRECTOR_PLAYING);
    tap(platform::KEY_ESCAPE);
    tap(platform::KEY_ESCAPE);
    EXPECT_EQ(director_state(), DIRECTOR_STAGE_CLEAR);
}

TEST_F(Stage, TheHudShowsAFaintMarkForWhatIsLeftOver) {
    begin(OCEAN);
    ship().armour = 230;
    ship().heat = 176 - 25;
    tick(2);
    // Armour of 230 makes two solid marks and a third for the remaining 30, drawn with a
    // transparency of 100 - 30 = 70.
    EXPECT_EQ(marks('@'), (std::vector{0, 0, 70}));
    EXPECT_EQ(marks('>'), (std::vector{0, 75}));
    ship().armour = HP_DEAD;
    ship().heat = 180;
    tick(2);
    EXPECT_TRUE(marks('@').empty() && marks('>').empty());
    // The words hold a single V, so one such glyph shows that they were drawn.
    EXPECT_EQ(marks('V').size(), 1u) << "GAME OVER";
}

TEST_F(Stage, TheOceanFliesItsRouteAndItsSeaDarkensForTheStorm) {
    begin(OCEAN);
    const u16 bright = sheet_pixel(5, 100, 100);
    // The phases are awaited in one flight, so they must stand in order of time. The tick divided
    // by 16 gives the script byte: 191 is reached near tick 3056.
    for (const auto& [phase, script_byte] : {std::pair{1, 94}, {11, 191}, {13, 297}, {14, 309}}) {
        updates_until([p = phase] { return stage_progress == p; });
        EXPECT_NEAR(scene_tick / 16, script_byte, 1) << "phase " << phase;
    }
    // Halves all three colours of a 5-6-5 pixel at once. The mask drops the bits that the shift
    // pushes into the neighbouring colour: 0xFFFF becomes 0x7FFF, then 0x7BEF.
    const u16 dark = bright >> 1 & 0x7BEF;
    EXPECT_EQ(sheet_pixel(5, 100, 100), dark);
    // The reload brings back the bright picture, so the darkening has to be applied again.
    lose_surfaces();
    tick(2);
    EXPECT_EQ(sheet_pixel(5, 100, 100), dark) << "after the sheets were loaded anew";
    // 0 stands for a time-out, as updates_until() halves the -1.
    EXPECT_NE(
        updates_until([] { return std::ranges::count(actors, ACTOR_LIGHTNING_SEGMENT, &Actor::type) > 0; }),
        0);
}

TEST_F(Stage, TheFlagshipArrivesWholeEvenAsLightningStrikes) {
    constexpr int STORM = 14;
    begin(OCEAN);
    const u8 script[] = {SCRIPT_BOSS, SCRIPT_END};
    start_stage_script(script);
    stage_progress = STORM;
    stage_vars[6] = 25;  // the lightning's clock, about to strike
    // A single update, in which both the lightning and the boss must appear.
    tick(2);
    // Without a strike in this update the checks on the boss would prove nothing.
    ASSERT_NE(std::ranges::find(actors, ACTOR_LIGHTNING_SEGMENT, &Actor::type), actors.end());
    const auto boss = std::ranges::find(actors, ACTOR_STAGE1_BOSS, &Actor::type);
    ASSERT_NE(boss, actors.end());
    const Flagship flagship{{*boss}};
    EXPECT_TRUE(flagship.has(ZONE_RIGHT_CANNON));
    EXPECT_EQ(flagship.drones_out, 0);
}

TEST_F(Stage, TheFortressLoadsItsMidBossSheetAfterTheSwing) {
    begin(FORTRESS);
    updates_until([] { return stage_progress == 1; });
    EXPECT_NEAR(scene_tick / 16, 99, 1);
    // A copy, not a reference, which would change along with the sheet and leave the wait below
    // without an end.
    const SheetCopy sunset = sheet_memory[6];
    updates_until([&] { return sheet_memory[6] != sunset; });
    EXPECT_NEAR(scene_tick / 16, 114, 1);
}

TEST_F(Stage, TheMoonsRouteWaitsForTheBossAndThenLeadsIntoTheTunnel) {
    begin(MOON);
    // Each leg starts in the first phase and must reach the second by itself. Cruising has no next
    // phase to wait for, so it just flies its 200 ticks.
    const std::pair<MoonPhase, MoonPhase> legs[] = {
        {MOON_CRUISE, MOON_CRUISE}, {MOON_DESCENT, MOON_WEAVING}, {MOON_LEVELLING, MOON_CHASE}};
    for (const auto& [order, arrival] : legs) {
        stage_progress = order;
        EXPECT_NE(tick_until([a = arrival] { return stage_progress == a; }, 2000), -1);
        tick(200);
    }
    stage_progress = MOON_SPIN;
    // The spin has no end of its own: 1000 ticks do not move it on until the flag below allows it.
    tick(1000);
    EXPECT_EQ(stage_progress, MOON_SPIN);
    moon_spin_may_end = 1;
    EXPECT_NE(tick_until([] { return stage_progress == MOON_TUNNEL; }, 10000), -1);
    EXPECT_EQ(in_tunnel, STAGE_FLAG_SET);
}

TEST_F(Stage, OneWithoutAPlanIsOverAtOnce) {
    set_stage_order({STAGE_TRIAL});
    begin(0);
    EXPECT_NE(tick_until_scene(SCENE_TITLE, 40), -1);
}

TEST_F(Stage, TheOrbitPlaysThroughWithAPackThatHasItsSheets) {
    // Both sheets get the picture of another, as the test looks at actors and scenes, not at
    // pixels.
    for (const char* sheet : {"A01", "A02"})
        put_resource(std::string("BITMAP/IDB_SPR-") + sheet, built_resource("BITMAP/IDB_SPR-SYS3"));
    empty_script("STAGEDATA0");
    set_stage_order({STAGE_ORBIT, STAGE_ORDER_TO_TITLE});
    begin(0);
    const auto alive = [](ActorType type) {
        // A freed slot can keep its old type, so the flags have to be checked too.
        return std::ranges::count_if(actors, [&](const Actor& a) { return a.flags != 0 && a.type == type; });
    };
    tick(2 * 730);
    EXPECT_EQ(alive(ACTOR_RING_SCENERY), 78);
    EXPECT_EQ(alive(ACTOR_MODEL_FLYBY), 1);
    EXPECT_NE(tick_until_scene(SCENE_RESULT), -1);
    EXPECT_EQ(stage_order_index, 1);
}

}  // namespace
