// Each stage's script commands by name.
#include "packs/baker/data/script_commands.h"

namespace baker {
namespace {

// Gives the byte that stands for each command name, stage by stage. Groups that several stages
// share are merged with a stage's own, and command_names hands out the finished table. Numbers
// mean something only within a stage: 1 is `dart` in ORBIT but `interceptor_squadron` in TOWER.
const CommandNames FINALE = {{"warning", 19}, {"area_cleared", 20}, {"boss", 21}};

// The craft that the orbit, the ocean and the fortress all field.
const CommandNames REGULARS = {
    {"gunship_right", 2},    {"gunship_left", 3},      {"gunship_far_right", 4}, {"gunship_far_left", 5},
    {"squadron_right", 7},   {"squadron_left", 8},     {"squadron_pair", 9},     {"rising_squadrons", 22},
    {"diver_from_left", 23}, {"diver_from_right", 24},
};

// These numbers fill gaps left by FINALE and REGULARS, which are merged into the same table; a new
// command must avoid theirs too.
const CommandNames ORBIT = {
    {"dart", 1},      {"charger", 6},   {"wreck_a", 10},         {"wreck_b", 11},
    {"wreck_c", 12},  {"debris_a", 13}, {"debris_b", 14},        {"debris_c", 15},
    {"debris_d", 16}, {"spinner", 17},  {"distant_spinner", 18}, {"kamikaze", 32},
};

const CommandNames OCEAN = {
    {"dart", 1},         {"charger", 6},        {"missile_charger", 25},
    {"diver_pair", 26},  {"drop_attacker", 27}, {"drop_homing", 28},
    {"drop_guided", 29}, {"drop_spread", 30},   {"burst_gunship", 31},
};

// Merged without REGULARS, so it can use their numbers and names anew: `rising_squadrons` is 4
// here and 22 there.
const CommandNames TOWER = {
    {"interceptor_squadron", 1}, {"interceptor_ring", 2}, {"rising_launcher", 3},
    {"rising_squadrons", 4},     {"strike_marker", 5},    {"missile_pod", 6},
};

const CommandNames FORTRESS = {
    {"diver_pair", 25},
    {"spiral_right", 26},
    {"spiral_left", 27},
    {"wide_spiral_right", 28},
    {"wide_spiral_left", 29},
    {"burst_gunship", 31},
    {"kamikaze", 32},
    {"strafing_gunship", 33},
    {"curve_squadron_left", 34},
    {"curve_squadron_right", 35},
    {"curve_squadron_pair", 36},
    {"interceptor_ring", 48},
    {"midboss", 49},
};

CommandNames together(std::initializer_list<CommandNames> groups) {
    CommandNames names;
    // insert skips a name that is already present, so the earlier group would win.
    for (const CommandNames& group : groups) names.insert(group.begin(), group.end());
    return names;
}

}  // namespace

const CommandNames* command_names(int stage) {
    // Built on the first call and kept until the program ends, so the pointers handed out stay
    // valid.
    static const std::map<int, CommandNames> STAGES = {
        {0, together({FINALE, REGULARS, ORBIT})},
        {1, together({FINALE, REGULARS, OCEAN})},
        {2, together({FINALE, TOWER})},
        {6, together({FINALE, REGULARS, FORTRESS})},
        {8, FINALE},
    };
    // Stages without a table, such as 3, give null, which the caller has to check.
    return STAGES.contains(stage) ? &STAGES.at(stage) : nullptr;
}

}  // namespace baker
