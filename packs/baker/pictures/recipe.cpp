// Reads a picture's recipe.
#include "packs/baker/pictures/recipe.h"

#include <cctype>
#include <map>

namespace baker {
namespace {

// Parses a recipe into layers that keep the order of their lines, and reports bad input through
// the line it stands on. read_recipe passes each layer's line to read_layer, which takes six fixed
// words and hands the rest to read_option one by one. Positions are checked against the sheet's
// size, so that has to be known before the first layer. When an option is repeated the last one
// wins, but declarations pile up.
constexpr int LARGEST_SIDE = 2048;

Mode read_mode(const Line& line, const std::string& name) {
    static const std::map<std::string, Mode> MODES = {{"solid", Mode::SOLID}, {"cutout", Mode::CUTOUT},
                                                      {"glow", Mode::GLOW},   {"over", Mode::OVER},
                                                      {"add", Mode::ADD},     {"data", Mode::DATA}};
    // Checked first, because at() would throw an error that does not tell the line.
    if (!MODES.contains(name)) line.fail("unknown mode '" + name + "'");
    return MODES.at(name);
}

void read_option(Layer& layer, const std::string& option) {
    const Line& line = layer.line;
    const size_t equals = option.find('=');
    if (equals == std::string::npos) line.fail("expected name=number, found '" + option + "'");
    const std::string name = option.substr(0, equals), value = option.substr(equals + 1);
    // Parsed before the name is looked at, so a declaration's value has to be a number as well.
    const auto number = static_cast<float>(line.to_real(value));

    // The cast matters: isupper is undefined for a negative char. An empty name, as in "=1", falls
    // through to the unknown options.
    if (std::isupper(static_cast<unsigned char>(name[0]))) {
        layer.declarations.push_back(option);
    } else if (name == "supersample") {
        layer.supersample = line.to_integer(value, 1, 16);
    } else if (name == "bloom") {
        layer.bloom = number;
    } else if (name == "sharpen") {
        layer.sharpen = number;
    } else if (name == "brightness") {
        layer.brightness = number;
    } else if (name == "outline") {
        layer.outline = number != 0;
    } else if (name == "contour") {
        layer.contour = number != 0;
    } else if (name == "dither") {
        layer.dither = number != 0;
    } else if (name == "crop_x") {
        // Setting the optional makes crop_x=0 different from no crop at all.
        layer.crop_x = line.to_integer(value, 0, LARGEST_SIDE);
    } else if (name == "crop_y") {
        layer.crop_y = line.to_integer(value, 0, LARGEST_SIDE);
    } else {
        line.fail("unknown option '" + name + "'");
    }
}

Layer read_layer(const Line& line, const Recipe& recipe, const Path& root) {
    // A layer may start left of or above the sheet, but no further right than its last column: 319
    // on a sheet 320 wide.
    Layer layer{.line = line,
                .source = root / line.word(0),
                .left = line.integer(1, -LARGEST_SIDE, recipe.width - 1),
                .top = line.integer(2, -LARGEST_SIDE, recipe.height - 1),
                .width = line.integer(3, 1, LARGEST_SIDE),
                .height = line.integer(4, 1, LARGEST_SIDE),
                .mode = read_mode(line, line.word(5))};
    if (!is_regular_file(layer.source)) line.fail("there is no source '" + line.word(0) + "'");
    // Set before the options are read, so that an explicit dither still overrides it.
    layer.dither = layer.source.extension() != ".pix";
    for (size_t i = 6; i < line.words.size(); ++i) read_option(layer, line.words[i]);
    return layer;
}

}  // namespace

Recipe read_recipe(const Path& file, const Path& root) {
    Recipe recipe;
    for (const Line& line : read_lines(file)) {
        // After the first layer, a line that starts with "size" is read as a layer whose source
        // has that name. Before it, a second size replaces the first.
        if (line.word(0) == "size" && recipe.layers.empty()) {
            line.expect_words(3);
            recipe.width = line.integer(1, 1, LARGEST_SIDE);
            recipe.height = line.integer(2, 1, LARGEST_SIDE);
        } else {
            recipe.layers.push_back(read_layer(line, recipe, root));
        }
    }
    return recipe;
}

}  // namespace baker
