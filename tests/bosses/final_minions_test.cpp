// The final boss's drones, pods and blades, and the pool of pixels.
#include "bosses/final/blade.h"
#include "bosses/final/final_boss.h"
#include "bosses/final/particles.h"
#include "bosses/final/pod.h"
#include "render/sheets.h"
#include "tests/bosses/boss_arena.h"

namespace {

// Tests what the final boss sends out, without the boss itself: an inert actor serves as the
// parent, and drones, pods and blades are launched as if it had spawned them. Blades and bursts
// are built from pixels that the tests paint into the boss's sheet, and each pixel becomes an
// entry in the shared pool pixel_particles. The tests count those entries by owner to see that
// they are taken and given back. The pool is emptied and the sheet memory allocated before each
// test, and the memory is freed after it.
class FinalMinions : public BossArena {
protected:
    Actor& boss = put({.type = INERT, .y = -60, .z = PLAYER_PLANE});

    FinalMinions() {
        pixel_particles.fill({});
        allocate_sheet_memory();
    }
    ~FinalMinions() override { free_sheet_memory(); }

    // A pixel lies at y strides plus x. The tests paint only a few, so they know exactly how many
    // particles a build can yield.
    static void paint(int x, int y, u16 pixel) {
        sheet_memory[FINAL_BOSS_SHEET][y * SHEET_COPY_STRIDE + x] = pixel;
    }

    // Sets the slot and the parent id as well as the acting position, since the minions look to
    // their parent: a blade, for one, ends when its parent is gone.
    Actor& launch(const std::function<void()>& spawner) {
        act_as(boss, [&] {
            cur_slot = static_cast<u16>(&boss - actors.data());
            spawn_parent_id = boss.serial + 1;
            spawner();
        });
        return actors[last_spawned_slot];
    }

    Actor& conjure(ActorType type, BladeTactic tactic = BLADE_DIRECT) {
        return launch([&] {
            conjure_blade({.type = type, .tactic = tactic, .heading = HEADING_LEFT, .distance = 100});
        });
    }

    static int particles_of(u16 owner) {
        return std::ranges::count_if(pixel_particles,
                                     [&](const PixelParticle& p) { return p.alive && p.owner == owner; });
    }

    // How many draws it has taken since seed_random(1).
    static int draws_taken() {
        // Replays the generator from seed 1 until it reaches the present state again, which also
        // leaves it where it was. The state must have come from seed 1, or the loop may run on for
        // very long.
        const u32 now = random_state;
        int draws = 0;
        for (seed_random(1); random_state != now; ++draws) next_random();
        return draws;
    }
};

TEST_F(FinalMinions, ADroneBreaksUpWhenOldWhenShotAndOnceTheShellCracks) {
    const auto send_drone_on_screen = [&]() -> Actor& {
        // Missiles from the drone before are removed, so that the four counted later belong to
        // this one alone.
        for (Actor* missile : all_of(ACTOR_GUIDED_MISSILE)) missile->flags = 0;
        Actor& drone = launch(spawn_final_boss_drone);
        update(40);
        return drone;
    };
    move_player({0, 500, PLAYER_PLANE});  // where no drone has a shot

    send_drone_on_screen();
    // The 40 updates already spent on bringing it on screen are part of its age, which must come
    // to between 121 and 160.
    EXPECT_PRED3(is_within, 40 + update_until([] { return count_of(ACTOR_FINAL_BOSS_DRONE) == 0; }), 121,
                 160);
    EXPECT_EQ(count_of(ACTOR_GUIDED_MISSILE), 4);

    shoot_down(send_drone_on_screen());
    EXPECT_EQ(count_of(ACTOR_GUIDED_MISSILE), 4);

    send_drone_on_screen();
    // The progress that the end of the boss's first form sets; a single update must then break the
    // drone up.
    stage_progress = MOON_DESCENT;
    update();
    EXPECT_EQ(count_of(ACTOR_GUIDED_MISSILE), 4);
    EXPECT_EQ(count_of(ACTOR_FINAL_BOSS_DRONE), 0);
}

TEST_F(FinalMinions, EachPodDeliversItsPayloadAndEnds) {
    const struct {
        PodPayload payload;
        int updates;
        ActorType shot;
        int count;
    } CASES[] = {{POD_BURST, 1, ACTOR_ROUND_BULLET, 16},
                 {POD_SPINNER, 1 + 64, ACTOR_SPIN_BULLET, 32},
                 {POD_CANNON, 1 + 38, ACTOR_CHAIN_BULLET, 2 * 33},
                 // 0.65 x (0 + 1 + ... + 24) is the first such sum to pass the 188 units to the lower edge.
                 {POD_DASH, 1 + 25, ACTOR_ROUND_BULLET, 0}};
    for (const auto& c : CASES) {
        SCOPED_TRACE(+c.payload);
        const Actor& pod =
            launch([&] { throw_pod({.payload = c.payload, .heading = HEADING_UP, .speed = 1, .body = {}}); });
        // Kept as a number, because the pod's slot may hold another actor by the time the last
        // shots are counted.
        const u16 id = pod.serial + 1;
        int shots = 0;
        const auto sweep_up_until_gone = [&] {
            // The comma makes both steps the loop's body: a shot counts only if this pod sent it,
            // but is removed either way.
            for (Actor* shot : all_of(c.shot)) shots += shot->parent_id == id, shot->flags = 0;
            return count_of(ACTOR_FINAL_BOSS_POD) == 0;
        };
        EXPECT_EQ(update_until(sweep_up_until_gone), c.updates);
        EXPECT_EQ(shots, c.count);
    }
}

TEST_F(FinalMinions, EveryBladeFormsFliesAtThePlayerAndGivesItsPixelsBack) {
    // One painted pixel for each type of blade, so each must own exactly one particle; the dart's
    // is the one in column 112.
    for (const int column : {64, 96, 112}) paint(column, 0, 0x1234);
    for (const ActorType type : {ACTOR_PIXEL_DIVER, ACTOR_PIXEL_SWINGER, ACTOR_PIXEL_DART}) {
        for (const BladeTactic tactic : {BLADE_DIRECT, BLADE_CUNNING}) {
            SCOPED_TRACE(testing::Message() << type << " with tactic " << tactic);
            const Actor& blade = conjure(type, tactic);
            // It cannot hit or be hit as an enemy while it forms, so the change of class marks the
            // end of the forming.
            EXPECT_EQ(update_until([&] { return blade.collision_class == CLASS_ENEMY; }), 31);
            EXPECT_EQ(blade.position(), (Vec3{-100, -60, PLAYER_PLANE - 2}));
            EXPECT_EQ(particles_of(blade.serial), 1);

            int closest = 1000;
            const auto measure_until_gone = [&] {
                // Depth is left out, since the blade flies slightly off the player's plane.
                closest = std::min(closest, vector_length(blade.x - player_x, blade.y - player_y, 0));
                return blade.flags == 0;
            };
            EXPECT_GT(update_until(measure_until_gone, 300), 0);
            EXPECT_LT(closest, 50);
            EXPECT_EQ(particles_of(blade.serial), 0);
        }
    }
}

TEST_F(FinalMinions, ABladeThatIsDestroyedOrOrphanedFreesOnlyItsOwnPixels) {
    paint(112, 0, 0x1234);
    Actor& first = conjure(ACTOR_PIXEL_DART);
    const Actor& second = conjure(ACTOR_PIXEL_DART);
    update();
    shoot_down(first);
    // The first dart took entry 0 and the second entry 1, so freeing by owner must empty the one
    // and leave the other.
    EXPECT_FALSE(pixel_particles[0].alive);
    EXPECT_EQ(particles_of(second.serial), 1);

    boss.flags = 0;
    update();
    EXPECT_EQ(count_of(ACTOR_PIXEL_DART), 0);
    EXPECT_FALSE(pixel_particles[1].alive);
}

TEST_F(FinalMinions, PixelsTakeTheLowestFreeEntriesAndTheRestAreLeftOut) {
    for (int row = 0; row < 3; ++row) paint(1, row, 0x100 + row);
    const auto build_into_two_gaps = [&](const std::function<void()>& build) {
        // The pool is full but for entry 7 and the last one. Three painted pixels compete for
        // these two, so the third has to be dropped without overwriting an entry of owner 999.
        pixel_particles.fill({.alive = true, .owner = 999});
        pixel_particles[7].alive = pixel_particles.back().alive = false;
        seed_random(1);
        act_as(boss, build);
        EXPECT_EQ(pixel_particles[7].colour_to, 0x100);
        EXPECT_EQ(pixel_particles.back().colour_to, 0x101);
        EXPECT_EQ(particles_of(999), PIXEL_PARTICLE_COUNT - 2);
        return draws_taken();
    };
    EXPECT_EQ(build_into_two_gaps([] { build_unit_particles({.left = 0, .width = 16, .height = 48}); }), 6);
    // Positions count from the middle of the 16 by 48 picture: column 1 less 8 is -7, and row 0
    // less 24 is -24.
    EXPECT_EQ((Vec2{pixel_particles[7].x, pixel_particles[7].y}), (Vec2{-7, -24}));
    EXPECT_EQ(build_into_two_gaps(build_particle_burst), 4);
}

TEST_F(FinalMinions, TheBurstFliesFromTheBossInTheColoursOfThePoolWhateverTheDisplay) {
    pixel_format = platform::PixelFormat::RGB555;
    paint(0, 0, 0x7FE0);  // yellow
    draw_x = 160, draw_y = 100;
    seed_random(1);  // draws 41, then 18467
    build_particle_burst();
    // Switched only after the build, so the colour must have been converted by then: full red and
    // green are 0x7FE0 in RGB555 and 0xFFE0 in RGB565.
    pixel_format = platform::PixelFormat::RGB565;
    const PixelParticle& particle = pixel_particles[0];
    EXPECT_EQ(particle.colour_to, 0xFFE0);
    EXPECT_EQ((Vec2{particle.x, particle.y}), (Vec2{140, 50}));

    update_particle_burst();  // 177 32nds of a pixel at 4.1 degrees, and 5 down
    EXPECT_EQ((Vec2{particle.x, particle.y}), (Vec2{140, 44}));
    // With the update above these make 119, the last at which the particle lives; the 120th frees
    // its entry.
    for (int i = 1; i < 119; ++i) update_particle_burst();
    EXPECT_TRUE(particle.alive);
    update_particle_burst();
    EXPECT_FALSE(particle.alive);
}

}  // namespace
