// The real game, booted on the headless back end in a scratch folder with the built packs.
//
// Arrange `settings`, the packs and `machine`, then boot(). Faults are ordered on `machine`, before the boot
// (machine.screen.mode_refused = true) or after it (machine.speakers.starts_to_fail = 1).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/packs.h"
#include "core/data/save_data.h"
#include "core/data/scene.h"
#include "platform/headless/machine.h"
#include "tests/support/game_folder.h"

class HeadlessGame {
public:
    // A resource as it was built.
    static std::vector<u8> built_resource(const std::string& entry, const char* pack = GFX_PACK_FILE);

    HeadlessGame();
    ~HeadlessGame();

    platform::headless::Machine& machine = platform::headless::machine;
    GameFolder folder;
    std::optional<SaveData> settings;  // if given, written to the settings file by boot()
    bool compresses = false;           // whether put_resource() does

    // These change the scratch folder's own copy of a pack. An entry is named as in "BITMAP/IDB_TITLE".
    void put_resource(const std::string& entry, Bytes bytes, const char* pack = GFX_PACK_FILE);
    void remove_resource(const std::string& entry, const char* pack = GFX_PACK_FILE);
    void set_stage_order(const std::vector<u8>& stages);
    // The built pack has no pictures for most of the orbit, nor for the tower.
    void lend_missing_sheets();

    // Starts the game afresh, quitting one that runs. Returns whether it came up.
    [[nodiscard]] bool boot();
    // Closes the window, unless the game has ended by itself. Returns the exit code.
    int quit();
    bool running() const { return running_; }

    // Turns of the main loop, paused ones included. A game that asks to end is shut down.
    void tick(int count = 1);
    // Returns the number of ticks that it took, or -1 when `done` is still false after `limit`.
    int tick_until(const std::function<bool()>& done, int limit = 20000);
    int tick_until_scene(Scene wanted, int limit = 20000);
    // Ends the current scene, and runs the first tick of `wanted`.
    void jump_to(Scene wanted);
    // Runs the first tick of a game, as the menu would start it, at an entry of the stage order.
    void start_stage(int order_index = 0);

    void press(platform::Key key) { machine.controls.keys.set(key); }
    void release(platform::Key key) { machine.controls.keys.reset(key); }
    // Holds the key for a pair of ticks, then leaves it alone for another.
    void tap(platform::Key key);

    // These reach the game with the next tick.
    void lose_focus() { machine.events.push_back(platform::Event::FOCUS_LOST); }
    void regain_focus() { machine.events.push_back(platform::Event::FOCUS_GAINED); }
    void lose_surfaces() { machine.events.push_back(platform::Event::SURFACES_LOST); }

    const platform::Surface& picture() const { return machine.screen.picture.value(); }
    std::filesystem::path settings_path() const;
    SaveData saved_settings() const;

private:
    bool running_ = false;
};
