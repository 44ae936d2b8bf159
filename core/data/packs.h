// The two data packs, the game's own resources, and looking things up in them.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/types.h"

namespace platform {
class Pack;
}

enum ResourceType { RESOURCE_BITMAP, RESOURCE_RCDATA, RESOURCE_WAVE, RESOURCE_ROK, RESOURCE_ICON };

enum SoundConfig : u8 { SOUND_CONFIG_FULL, SOUND_CONFIG_NO_MUSIC, SOUND_CONFIG_SILENT };

struct DataConfig {
    u8 sound_setting;
    std::array<u8, 15> reserved;
    std::array<u8, 16> stage_order_table;
};

// The sound pack may be the graphics pack.
using PackModule = std::shared_ptr<platform::Pack>;
inline PackModule gfx_pack_module;
inline PackModule sound_pack_module;

inline DataConfig data_config{};
inline SoundConfig sound_config = SOUND_CONFIG_FULL;

constexpr int SOUND_TABLE_SIZE = 1024;
inline Bytes sound_table;  // empty when there is no sound pack

// Finds both packs in the program's folder, and reads their configuration. A failure is reported.
bool open_packs();
void close_packs();
// Gives back the memory of what has been read from them; every span stays valid.
void trim_packs();

// All three give an empty span for a resource that is not there. The bytes last as long as the pack, and
// may lie at any alignment. A damaged one counts as not there, and ends the game.
Bytes find_resource_in(const PackModule& module, std::string_view name, ResourceType type);
Bytes find_builtin_resource(std::string_view name, ResourceType type);
// In the pack, else among the game's own.
Bytes find_pack_resource(const PackModule& module, std::string_view name, ResourceType type);

// The archive that is linked into the game, among its constants.
Bytes builtin_resource_zip();
