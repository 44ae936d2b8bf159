// `bake`: turns the text sources under assets/ into the game's resources.
#include <algorithm>
#include <iostream>

#include "packs/baker/audio/sounds.h"
#include "packs/baker/data/demos.h"
#include "packs/baker/data/paths.h"
#include "packs/baker/data/script.h"
#include "packs/baker/data/tables.h"
#include "packs/baker/models/model.h"
#include "packs/baker/pack/archive.h"
#include "packs/baker/pack/pack.h"
#include "packs/baker/pictures/picture.h"
#include "packs/baker/source_text.h"

namespace {

using namespace baker;
using Paths = std::vector<Path>;

// Picks a command by its name and number of arguments, then runs it on the remaining words as
// paths. The table of commands drives both the lookup and the usage text, so a new entry appears
// in both. Since the lookup has matched the argument count, a command's function may index its
// paths without checking them.
struct Command {
    std::string_view name;
    std::string_view arguments;  // one word for each
    void (*run)(const Paths&);
};

// The baking function is a template argument, so each instance is a plain function that fits
// Command::run.
template <Blob (*bake)(const Path&)>
void convert(const Paths& paths) {
    write_file(paths[1], bake(paths[0]));
}

template <Blob (*bake)(const Path&)>
void convert_with_includes(const Paths& paths) {
    // The output comes first: if baking throws, no depfile is written for it.
    convert<bake>(paths);
    write_depfile(paths[1], files_included_by(paths[0]));
}

constexpr Command COMMANDS[] = {
    {"picture", "RECIPE OUT.png", [](const Paths& p) { bake_picture(p[0], p[1], Colours::SIXTEEN_BIT); }},
    {"palette-picture", "RECIPE OUT.png", [](const Paths& p) { bake_picture(p[0], p[1], Colours::PALETTE); }},
    {"model", "SOURCE OUT", convert_with_includes<bake_model>},
    {"script", "SOURCE OUT", convert<bake_script>},
    {"paths", "SOURCE OUT", convert<bake_paths>},
    {"demos", "FOLDER OUT", convert<bake_demos>},
    {"sound-table", "SOURCE OUT", convert_with_includes<bake_sound_table>},
    {"music", "SCORE TABLE BYTES SOUND_FONT OUT",
     [](const Paths& p) { bake_music(p[0], p[1], std::stoul(p[2]), p[3], p[4]); }},
    {"effect", "RECIPE TABLE BYTES OUT",
     [](const Paths& p) { bake_effect(p[0], p[1], std::stoul(p[2]), p[3]); }},
    {"bytes", "SOURCE OUT", convert<bake_bytes>},
    {"staff", "SOURCE OUT", convert<bake_staff_text>},
    {"pack", "LIST BAKED OUT.zip", [](const Paths& p) { bake_pack(p[0], p[1], p[2]); }},
    {"attach", "PROGRAM ZIP OUT", [](const Paths& p) { attach_archive(p[0], p[1], p[2]); }},
};

const Command* find_command(std::string_view name, int argument_count) {
    for (const Command& command : COMMANDS) {
        // Arguments are counted by the spaces between them, so `SOURCE OUT` means two. A doubled
        // space in the table would spoil the count.
        if (command.name == name && std::ranges::count(command.arguments, ' ') + 1 == argument_count)
            return &command;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // The program and the command name are not arguments: `bake model a b` has an argc of 4 and
    // looks for a command with 2.
    const Command* command = argc > 1 ? find_command(argv[1], argc - 2) : nullptr;
    if (!command) {
        std::cerr << "usage:\n";
        for (const Command& each : COMMANDS)
            std::cerr << "  bake " << each.name << ' ' << each.arguments << '\n';
        // Wrong usage exits with 2 and a failed bake with 1, so a caller can tell them apart.
        return 2;
    }
    try {
        // A byte count that is no number also ends up in the handler below, because std::stoul
        // throws.
        command->run(Paths(argv + 2, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
