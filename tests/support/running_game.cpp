// The real game, booted on the headless back end in a scratch folder with the built packs.
#include "tests/support/running_game.h"

#include <zip.h>

#include <algorithm>
#include <cstddef>

#include "core/actors/actors.h"
#include "core/app/app.h"
#include "core/app/tick.h"
#include "core/data/attract_demo.h"
#include "core/data/ending.h"
#include "core/data/program.h"
#include "core/data/random.h"
#include "core/data/save_file.h"
#include "core/data/stage_state.h"
#include "platform/pack.h"
#include "render/display.h"
#include "render/draw_list.h"

namespace {

namespace fs = std::filesystem;

// Drives the whole game from a gtest test and records trouble with archives and settings as test
// failures. Pack edits and `settings` are arranged first, boot() resets the globals and starts up,
// and the tick functions then turn the main loop until a condition holds or the game ends. The
// globals outlive the fixture, so the destructor quits the game and resets them for the next test.
void edit_pack(const fs::path& path, const std::function<bool(zip_t*)>& edit) {
    if (fs::is_symlink(path)) {
        const fs::path built = fs::read_symlink(path);
        fs::remove(path);
        fs::copy_file(built, path);
    }
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    // ASSERT leaves only this function: the caller goes on, with the failure recorded.
    ASSERT_NE(archive, nullptr) << path;
    // EXPECT rather than ASSERT, so that the archive is still closed after a failed edit.
    EXPECT_TRUE(edit(archive)) << zip_strerror(archive);
    // libzip writes the changes only here, so the data behind a replaced entry must stay alive
    // until this call is over.
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

// What a new process would start with, as far as start-up and the scene loads leave it alone.
void reset_globals() {
    shut_down_requested = run_failed = display_setup_failed = false;
    app_active = true;
    seed_random(1);
    next_scene = SCENE_STAGE;
    scene_active = false;
    scene_tick = tick_phase = 0;
    pause_latch = PAUSE_RUNNING;
    draw_countdown = 1;
    tick_rate = 106;
    play_mode = PLAY_LIVE;
    score_slot = SCORE_SLOT_NORMAL;
    scores = {};
    stage_order_index = 0;
    stage_number = STAGE_ORBIT;
    stage_vars = {};
    invulnerability_used = false;
    title_saved_translucency.reset();
    clear_all_actors();
    clear_draw_lists();
}

}  // namespace

RunningGame::RunningGame() { machine = {}; }

RunningGame::~RunningGame() {
    quit();
    // Drops ordered faults, held keys and waiting events, so they don't reach the next test.
    machine = {};
    reset_globals();
}

void RunningGame::put_resource(const std::string& entry, Bytes bytes, const char* pack) {
    edit_pack(folder.path() / pack, [&](zip_t* archive) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE);
        // A failed add gives a negative index, which must not go on to the next call; && stops
        // there.
        return index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0;
    });
}

void RunningGame::remove_resource(const std::string& entry, const char* pack) {
    edit_pack(folder.path() / pack, [&](zip_t* archive) {
        return zip_delete(archive, zip_name_locate(archive, entry.c_str(), 0)) == 0;
    });
}

void RunningGame::set_stage_order(const std::vector<u8>& stages) {
    std::vector<u8> config = built_resource("RCDATA/DATACONFIG");
    // The copy below does not check bounds, so the table's offset plus the new entries must fit:
    // at an offset of 100, six stages would need 106 bytes.
    ASSERT_LE(offsetof(DataConfig, stage_order_table) + stages.size(), config.size());
    std::ranges::copy(stages, config.begin() + offsetof(DataConfig, stage_order_table));
    put_resource("RCDATA/DATACONFIG", config);
}

std::vector<u8> RunningGame::built_resource(const std::string& entry, const char* pack) {
    platform::Pack built(fs::path(BUILT_GAME_DIR) / pack);
    const Bytes bytes = built.find(entry);
    return {bytes.begin(), bytes.end()};
}

bool RunningGame::boot() {
    quit();
    reset_globals();
    if (settings) {
        // A failed write marks the test as failed, but the boot still goes ahead.
        EXPECT_FALSE(write_save_file(settings_path(), *settings));
    }
    return running_ = start_up(folder.path());
}

int RunningGame::quit() {
    if (running_) {
        // This only queues the event; the tick after it lets handle_events() take it and shuts the
        // game down. If none is running, just the exit code is returned.
        machine.events.push_back(platform::Event::CLOSE);
        tick();
    }
    return exit_code();
}

void RunningGame::tick(int count) {
    for (; count > 0 && running_; --count) {
        if (handle_events()) run_tick();
        running_ = !shut_down_requested;
        // Shut down here, once: with running_ false the loop ends, and a later quit() sends
        // nothing.
        if (!running_) shut_down();
    }
}

int RunningGame::tick_until(const std::function<bool()>& done, int limit) {
    // With a limit of 2, `done` is asked after 0, 1 and 2 ticks. A game that ends sooner gives -1
    // early.
    for (int count = 0; count <= limit; ++count) {
        if (done()) return count;
        if (!running_) break;
        tick();
    }
    return -1;
}

int RunningGame::tick_until_scene(Scene wanted, int limit) {
    return tick_until([=] { return scene == wanted; }, limit);
}

void RunningGame::jump_to(Scene wanted) {
    scene = wanted;
    // Both counters go back to zero so that the tick below is the scene's first, in the first half
    // of a pair.
    scene_tick = tick_phase = 0;
    tick();
}

void RunningGame::start_stage(int order_index) {
    stage_order_index = order_index;
    equip_ship();
    seed_random(platform::tick_count());
    jump_to(SCENE_STAGE);
}

void RunningGame::tap(platform::Key key) {
    press(key);
    // Two ticks in a row take in both halves of a pair, whichever comes next.
    tick(2);
    release(key);
    tick(2);
}

fs::path RunningGame::settings_path() const { return save_file_path(folder.path()); }

SaveData RunningGame::saved_settings() const {
    SaveData record;
    // A failed read fails the test but still returns `record`, so its fields mean nothing then.
    EXPECT_EQ(read_save_file(settings_path(), record).status, SaveFileStatus::READ);
    return record;
}
