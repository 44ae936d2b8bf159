// The two data packs, the game's own resources, and looking things up in them.
#include "core/data/packs.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "core/data/ending.h"
#include "core/data/program.h"
#include "platform/pack.h"

namespace {

// Opens the graphics pack, then the sound pack, and finds resources in them by a path made of a
// type's folder and a name. The order of opening matters: which graphics pack was found decides
// where sounds are looked for, and the sound pack may overrule the sound_config read from the
// first. Without a graphics pack the opening fails, but without a sound pack the game runs silent.
// The folders stand in the order of ResourceType, which indexes them.
constexpr std::array<std::string_view, 5> TYPE_FOLDERS = {"BITMAP/", "RCDATA/", "WAVE/", "ROK/", "ICON/"};

constexpr std::string_view SILENT_GFX_PACK = "cv_dat0e.ERF";  // the one graphics pack that has no sounds
constexpr std::string_view MUSIC_PACK = "cv_dat0m.ERF";

bool gfx_pack_is_erf = false;

bool pack_exists(std::string_view name) {
    std::error_code ignored;
    // With an error code to fill, exists does not throw; a path that cannot be examined counts as
    // absent.
    return std::filesystem::exists(program_folder / name, ignored);
}

// Null when the file is not there, or, with a warning that ends in `consequence`, when it is no pack.
PackModule open_pack(std::string_view name, std::string_view consequence = "") {
    if (!pack_exists(name)) return nullptr;
    const std::filesystem::path path = program_folder / name;
    try {
        return std::make_shared<platform::Pack>(path);
    } catch (const std::runtime_error& error) {
        report_warning("cannot read " + path.string() + ": " + error.what() + std::string(consequence));
        return nullptr;
    }
}

PackModule open_first_of(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        // A damaged pack gives a warning and a null, so the next name gets its turn.
        if (PackModule pack = open_pack(name)) return pack;
    }
    return nullptr;
}

// Empty, and the game ends, unless the resource has at least `size` bytes.
Bytes find_table(const PackModule& module, std::string_view name, std::size_t size) {
    const Bytes table = find_pack_resource(module, name, RESOURCE_RCDATA);
    if (table.size() >= size) return table.first(size);
    // The module must not be null here, as the complaint asks it for its origin.
    fail_on_resource(name, (table.empty() ? "missing from " : "too short in ") + module->origin());
    return {};
}

bool open_gfx_pack() {
    gfx_pack_module = open_pack(SILENT_GFX_PACK);
    // Remembered for open_sound_pack, which then has to look for the sounds in another file.
    gfx_pack_is_erf = gfx_pack_module != nullptr;
    if (!gfx_pack_module) gfx_pack_module = open_first_of({"cv_dat00.EXE", "cv_dat00.GRF", "cv_dat0s.GRF"});
    if (!gfx_pack_module) {
        report_failure("no usable graphics pack: looked for " + (program_folder / "cv_dat00.GRF").string());
        return false;
    }
    const Bytes config = find_table(gfx_pack_module, "DATACONFIG", sizeof data_config);
    if (config.empty()) return false;
    std::memcpy(&data_config, config.data(), sizeof data_config);
    sound_config = static_cast<SoundConfig>(data_config.sound_setting);
    return true;
}

// A damaged music pack is passed over like a missing one.
bool open_sound_pack() {
    sound_pack_module = open_pack(MUSIC_PACK, "; playing without music");
    if (sound_pack_module) {
        // Overrules the setting from the graphics pack, which may have switched the music off.
        sound_config = SOUND_CONFIG_FULL;
    } else if (gfx_pack_is_erf) {
        sound_pack_module = open_first_of({"cv_dat00.GRF", "cv_dat0s.GRF", "cv_dat00.EXE"});
    } else {
        // Both pointers share one open pack, which lasts until the second is dropped.
        sound_pack_module = gfx_pack_module;
    }

    if (!sound_pack_module) {
        report_warning("no sound pack in " + program_folder.string() + ": playing without sound");
        // Makes init_sound return before it opens the audio device.
        sound_config = SOUND_CONFIG_SILENT;
        return true;
    }
    sound_table = find_table(sound_pack_module, "SOUNDDATA", SOUND_TABLE_SIZE);
    return !sound_table.empty();
}

}  // namespace

bool open_packs() { return open_gfx_pack() && open_sound_pack(); }

void close_packs() {
    // Emptied first, since it may point into the sound pack that is let go next.
    sound_table = {};
    sound_pack_module = nullptr;
    gfx_pack_module = nullptr;
}

void trim_packs() {
    if (gfx_pack_module) gfx_pack_module->trim();
    if (sound_pack_module) sound_pack_module->trim();
    platform::trim_mapped(builtin_resource_zip());
}

Bytes find_resource_in(const PackModule& module, std::string_view name, ResourceType type) {
    if (!module) return {};
    try {
        return module->find(std::string(TYPE_FOLDERS[type]).append(name));
    } catch (const std::runtime_error& error) {
        fail_on_resource(name, error.what() + (" in " + module->origin()));
        return {};
    }
}

Bytes find_builtin_resource(std::string_view name, ResourceType type) {
    // Made on first use and kept until the program ends, so its spans outlast both packs.
    static const PackModule builtin = std::make_shared<platform::Pack>(builtin_resource_zip(), "the program");
    return find_resource_in(builtin, name, type);
}

Bytes find_pack_resource(const PackModule& module, std::string_view name, ResourceType type) {
    const Bytes found = find_resource_in(module, name, type);
    // An empty resource in the pack counts as missing, so the built-in one of the same name takes
    // its place.
    return found.empty() ? find_builtin_resource(name, type) : found;
}
