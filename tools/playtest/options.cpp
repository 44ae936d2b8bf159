// playtest's command line.
#include "tools/playtest/options.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

// Reads the command line into Options and later patches the chosen settings into a SaveData
// record. parse_options walks the arguments and hands each name with its value to parse_option,
// which relies on parse_number for ranges. A --set is resolved at once, through a table of field
// names, to a byte offset and a 32-bit value, so applying it needs no names. Bad input throws
// std::invalid_argument.
const char* const USAGE =
    R"(Runs the game without a window, as fast as it goes, pressing keys as a player would.

  --dir DIR         game folder to use; default, a scratch folder with the built packs
  --set FIELD=N     a field of the settings file, such as renderer=2 or key_code[4]=45 (repeatable)
  --pilot NAME      none: no input at all.  idle (the default): starts a game and passes the screens,
                    never moves or fires.  random: idle, plus random play keys.  bot: plays to win
  --start N         begin at stage-order entry 0, 1 or 2
  --seed N          the tick count that seeds the game's start, and the pilot's own seed
  --invulnerable
  --ticks N         stop after N ticks; default, when a started game is back at the title
                    (without a pilot, when the attract demo is over)
  --shots T,T,...   or every:N; presented frames as PNG, into --out DIR. Ticks count from 1
  --wav FILE        the mixed sound
  --trace FILE      CSV, a row a tick
)";

namespace {

// The count is of 32-bit elements and bounds the index. A plain field has a count of 1, so
// renderer and renderer[0] mean the same place.
struct FieldPlace {
    std::size_t offset;
    long count = 1;
};

// Offsets are in bytes, and parse_setting steps through arrays by four bytes, so a field listed
// here must consist of 32-bit elements. The counts must agree with SaveData, or an index could
// reach into the next field.
const std::map<std::string, FieldPlace> FIELDS = {
    {"magic", {offsetof(SaveData, magic)}},
    {"fast_screen", {offsetof(SaveData, fast_screen)}},
    {"present_scale", {offsetof(SaveData, present_scale)}},
    {"translucency_off", {offsetof(SaveData, translucency_off)}},
    {"display_cycle", {offsetof(SaveData, display_cycle)}},
    {"renderer", {offsetof(SaveData, renderer)}},
    {"draw_rate", {offsetof(SaveData, draw_rate)}},
    {"sound_mode", {offsetof(SaveData, sound_mode)}},
    {"stored_high_scores", {offsetof(SaveData, stored_high_scores), 8}},
    {"cd_drive", {offsetof(SaveData, cd_drive)}},
    {"force_feedback", {offsetof(SaveData, force_feedback)}},
    {"joypad_mode", {offsetof(SaveData, joypad_mode)}},
    {"effect_volume", {offsetof(SaveData, effect_volume)}},
    {"reserved_50", {offsetof(SaveData, reserved_50)}},
    {"ship", {offsetof(SaveData, ship)}},
    {"reserved_58", {offsetof(SaveData, reserved_58), 3}},
    {"game_level", {offsetof(SaveData, game_level)}},
    {"games_started", {offsetof(SaveData, games_started)}},
    {"reserved_6c", {offsetof(SaveData, reserved_6c)}},
    {"effect_flags", {offsetof(SaveData, effect_flags)}},
    {"graphics_level", {offsetof(SaveData, graphics_level)}},
    {"reserved_78", {offsetof(SaveData, reserved_78), 14}},
    {"option_e", {offsetof(SaveData, option_e)}},
    {"key_choice", {offsetof(SaveData, key_choice), 8}},
    {"reserved_d4", {offsetof(SaveData, reserved_d4), 4}},
    {"button_choice", {offsetof(SaveData, button_choice), 4}},
    {"key_code", {offsetof(SaveData, key_code), 8}},
    {"reserved_114", {offsetof(SaveData, reserved_114), 4}},
    {"button_mask", {offsetof(SaveData, button_mask), 4}},
};

// Base 10 is fixed unless the text starts with 0x, so 010 is ten and 0x10 is sixteen. Trailing
// characters are refused, and both bounds are inclusive.
long parse_number(const std::string& text, long lowest, long highest = std::numeric_limits<u32>::max()) {
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, text.starts_with("0x") ? 16 : 10);
    // Empty text needs its own test: strtol would return 0 with end at the terminator, as if a
    // number had been read.
    if (text.empty() || *end != '\0' || number < lowest || number > highest) {
        throw std::invalid_argument("'" + text + "' is not a number from " + std::to_string(lowest) + " to " +
                                    std::to_string(highest));
    }
    return number;
}

// With key_code[4]=45, target is key_code[4], name is key_code and digits is 4, which gives the
// offset of key_code plus 16 bytes, and the value 45.
Setting parse_setting(const std::string& text) {
    const std::size_t equals = text.find('=');
    const std::string target = text.substr(0, equals);
    const std::string name = target.substr(0, target.find('['));
    const auto field = FIELDS.find(name);
    // A name shorter than its target means that a bracket was opened, so the target must also end
    // with one.
    if (equals == std::string::npos || field == FIELDS.end() || (name != target && !target.ends_with(']'))) {
        throw std::invalid_argument("'" + text + "' sets no field of the settings");
    }
    long index = 0;
    if (name != target) {
        // The 2 stands for both brackets. Empty brackets leave no digits, which parse_number
        // refuses.
        const std::string digits = target.substr(name.size() + 1, target.size() - name.size() - 2);
        index = parse_number(digits, 0, field->second.count - 1);
    }
    // The range spans signed and unsigned 32-bit values; the cast keeps the bits, so -1 is stored
    // as 0xFFFFFFFF.
    const long value = parse_number(text.substr(equals + 1), std::numeric_limits<s32>::min());
    return {field->second.offset + index * sizeof(u32), static_cast<u32>(value)};
}

void parse_shots(const std::string& text, Options& options) {
    const std::string every = "every:";
    if (text.starts_with(every)) {
        // At least 1, because 0 means no interval in Options.
        options.shot_interval = parse_number(text.substr(every.size()), 1);
        return;
    }
    std::istringstream list(text);
    // The set drops repeated ticks. An empty entry between commas is refused as no number.
    for (std::string tick; std::getline(list, tick, ',');) options.shot_ticks.insert(parse_number(tick, 1));
}

// Repeating --set or a list of --shots adds to what was given before; for the other options the
// last value wins. The pilot's name is stored unchecked, as make_pilot judges it.
void parse_option(const std::string& name, const std::string& value, Options& options) {
    if (name == "--dir") {
        options.dir = value;
    } else if (name == "--set") {
        options.settings.push_back(parse_setting(value));
    } else if (name == "--pilot") {
        options.pilot = value;
    } else if (name == "--start") {
        options.start = static_cast<int>(parse_number(value, 0, 2));
    } else if (name == "--seed") {
        options.seed = static_cast<u32>(parse_number(value, 0));
    } else if (name == "--ticks") {
        options.ticks = parse_number(value, 0);
    } else if (name == "--shots") {
        parse_shots(value, options);
    } else if (name == "--out") {
        options.out = value;
    } else if (name == "--wav") {
        options.wav = value;
    } else if (name == "--trace") {
        options.trace = value;
    } else {
        throw std::invalid_argument("there is no option " + name);
    }
}

}  // namespace

bool Options::wants_shot(long tick) const {
    // The test for 0 must come first, since it guards the remainder. An interval of 60 picks ticks
    // 60, 120 and so on, besides those listed singly.
    return shot_ticks.contains(tick) || (shot_interval != 0 && tick % shot_interval == 0);
}

// Settings go in by command-line order, so the later of two for the same field stands.
void Options::apply_settings(SaveData& record) const {
    for (const Setting& setting : settings) {
        std::memcpy(reinterpret_cast<u8*>(&record) + setting.offset, &setting.value, sizeof setting.value);
    }
}

Options parse_options(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string name = arguments[i];
        if (name == "--invulnerable") {
            // The one option without a value, so it must be caught before the index moves on.
            options.invulnerable = true;
        } else if (++i < arguments.size()) {
            // The next argument is taken as the value whatever it looks like: --seed --ticks fails
            // because --ticks is no number.
            parse_option(name, arguments[i], options);
        } else {
            throw std::invalid_argument(name + " is no option, or lacks its value");
        }
    }
    // Checked after the loop, so the order of the options does not matter. With no pilot, play
    // leaves the keyboard alone, and these two work through key presses.
    if (options.pilot == "none" && (options.start != 0 || options.invulnerable)) {
        throw std::invalid_argument("--start and --invulnerable need a pilot to press their keys");
    }
    return options;
}
