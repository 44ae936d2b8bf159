// A scratch folder that the game can run in: the built packs, and no settings file.
#pragma once

#include "tests/support/scratch_folder.h"

constexpr const char* GFX_PACK_FILE = "cv_dat00.GRF";
constexpr const char* MUSIC_PACK_FILE = "cv_dat0m.ERF";

class GameFolder : public ScratchFolder {
public:
    GameFolder() {
        for (const char* pack : {GFX_PACK_FILE, MUSIC_PACK_FILE}) {
            std::filesystem::create_symlink(std::filesystem::path(BUILT_GAME_DIR) / pack, path() / pack);
        }
    }
};
