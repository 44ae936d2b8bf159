// The real game, booted on the headless back end in a scratch folder with the built packs.
#include "tests/support/headless_game.h"

#include <zip.h>

#include <cstddef>
#include <stdexcept>

#include "core/actors/actors.h"
#include "core/actors/script_reader.h"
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

// Runs the whole game inside the test process: edits go into a scratch copy of the packs, boot()
// resets the globals and starts up, tick() turns the main loop, and quit() ends the game through a
// close event. The game's state is global, so boot() and the destructor both quit a running game
// before they reset it. Trouble with packs or settings throws, which lets callers without a test
// framework notice it.
void edit_pack(const fs::path& path, const std::function<bool(zip_t*)>& edit) {
    if (fs::is_symlink(path)) {
        // The link's target has to be read before the link is removed. Working on a copy keeps the
        // built pack unchanged for other users; a later edit finds a plain file and adds to the
        // same copy.
        const fs::path built = fs::read_symlink(path);
        fs::remove(path);
        fs::copy_file(built, path);
    }
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    if (!archive) throw std::runtime_error("cannot open " + path.string());
    if (!edit(archive) || zip_close(archive) != 0) throw std::runtime_error(zip_strerror(archive));
}

// What a new process would start with, as far as start-up and the scene loads leave it alone.
void reset_globals() {
    // tick() looks at shut_down_requested after each turn, so a value left by the last game would
    // end the next one at once.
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
    start_stage_script({});  // the last game's script went with its packs
    invulnerability_used = false;
    title_saved_translucency.reset();
    clear_all_actors();
    clear_draw_lists();
}

}  // namespace

HeadlessGame::HeadlessGame() { machine = {}; }

HeadlessGame::~HeadlessGame() {
    // Quitting comes first because it sends its event through `machine`, which the next line
    // replaces.
    quit();
    machine = {};
    reset_globals();
}

void HeadlessGame::put_resource(const std::string& entry, Bytes bytes, const char* pack) {
    edit_pack(folder.path() / pack, [&](zip_t* archive) {
        // With the last argument 0 libzip neither copies nor frees the buffer. It is read at
        // zip_close(), which edit_pack() calls while `bytes` is still alive.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE);
        const zip_int32_t method = compresses ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
        return index >= 0 && zip_set_file_compression(archive, index, method, 0) == 0;
    });
}

void HeadlessGame::remove_resource(const std::string& entry, const char* pack) {
    edit_pack(folder.path() / pack, [&](zip_t* archive) {
        // An unknown name is located at -1, which zip_delete() refuses, so removing an entry that
        // is not there throws.
        return zip_delete(archive, zip_name_locate(archive, entry.c_str(), 0)) == 0;
    });
}

void HeadlessGame::set_stage_order(const std::vector<u8>& stages) {
    std::vector<u8> config = built_resource("RCDATA/DATACONFIG");
    std::size_t offset = offsetof(DataConfig, stage_order_table);
    // Only the leading entries change: three stages replace the first three and leave the rest as
    // built. at() throws if the list runs past the resource.
    for (const u8 stage : stages) config.at(offset++) = stage;
    put_resource("RCDATA/DATACONFIG", config);
}

void HeadlessGame::lend_missing_sheets() {
    const std::vector<u8> sheet = built_resource("BITMAP/IDB_SPR-B03");
    for (const char* name : {"A01", "A02", "A03", "C00", "C01", "C02", "C03", "C04", "C05", "C06"}) {
        put_resource(std::string("BITMAP/IDB_SPR-") + name, sheet);
    }
}

std::vector<u8> HeadlessGame::built_resource(const std::string& entry, const char* pack) {
    platform::Pack built(fs::path(BUILT_GAME_DIR) / pack);
    const Bytes bytes = built.find(entry);
    // The result is a copy, made before `built` closes the pack.
    return {bytes.begin(), bytes.end()};
}

bool HeadlessGame::boot() {
    quit();
    reset_globals();
    if (settings && write_save_file(settings_path(), *settings)) {
        throw std::runtime_error("cannot write the settings");
    }
    // If start-up fails, running_ is false, and tick() and quit() then leave the game alone.
    return running_ = start_up(folder.path());
}

int HeadlessGame::quit() {
    if (running_) {
        machine.events.push_back(platform::Event::CLOSE);
        tick();
    }
    return exit_code();
}

void HeadlessGame::tick(int count) {
    for (; count > 0 && running_; --count) {
        // Turns in which handle_events() holds the game back still use up `count`. If the game
        // ends in turn 3 of 5, it is shut down once and the last two are dropped.
        if (handle_events()) run_tick();
        running_ = !shut_down_requested;
        if (!running_) shut_down();
    }
}

int HeadlessGame::tick_until(const std::function<bool()>& done, int limit) {
    for (int count = 0; count <= limit; ++count) {
        // Asked before running_ is checked, so a condition met by the very tick that ended the
        // game still counts as reached.
        if (done()) return count;
        if (!running_) break;
        tick();
    }
    return -1;
}

int HeadlessGame::tick_until_scene(Scene wanted, int limit) {
    return tick_until([=] { return scene == wanted; }, limit);
}

void HeadlessGame::jump_to(Scene wanted) {
    scene = wanted;
    scene_tick = tick_phase = 0;
    tick();
}

void HeadlessGame::start_stage(int order_index) {
    // The index has to be set before jump_to(), which runs the stage's first tick straight away.
    stage_order_index = order_index;
    equip_ship();
    seed_random(platform::tick_count());
    jump_to(SCENE_STAGE);
}

void HeadlessGame::tap(platform::Key key) {
    press(key);
    tick(2);
    release(key);
    tick(2);
}

fs::path HeadlessGame::settings_path() const { return save_file_path(folder.path()); }

SaveData HeadlessGame::saved_settings() const {
    SaveData record;
    if (read_save_file(settings_path(), record).status != SaveFileStatus::READ) {
        throw std::runtime_error("cannot read the settings");
    }
    return record;
}
