// What each stage is made of.
#pragma once

#include <optional>

#include "core/app/scenes/assets.h"
#include "core/audio/sound.h"
#include "core/data/stage_state.h"
#include "render/models.h"

struct ModelLoad {
    ModelSlot slot;
    std::string_view name;
    ResourceType type = RESOURCE_ROK;
};

// A sheet that replaces another in the course of the stage, and how to tell that it has.
struct LateSheet {
    bool (*in_use)();
    SheetLoad load;
};

// The terrain is flown along one of several strips, picked at random.
struct TerrainStrips {
    int count;
    int spacing;
};

struct StageTable {
    std::string_view script;
    std::optional<Music> music;
    std::optional<TerrainStrips> terrain;
    void (*read_maps)() = nullptr;  // runs before the sheets are loaded, and may borrow one
    std::vector<SheetLoad> sheets;  // beside the four that all stages have
    std::vector<LateSheet> late_sheets;
    void (*retouch_sheets)() = nullptr;  // after a reload, redoes what the stage has painted on them
    std::vector<ModelLoad> models;
    std::vector<SpriteStrip> sprites;
};

// Null for a number that is no stage.
const StageTable* find_stage_table(StageNumber number);
