// A picture's recipe (.sheet): one layer to a line, painted in order on a sheet that starts empty.
//
//     size W H                                              optional, first; 320 240 otherwise
//     SOURCE LEFT TOP WIDTH HEIGHT MODE [name=number ...]   what overhangs the sheet is clipped
//
// SOURCE, relative to the recipe's folder, is a POV-Ray scene (.pov), a drawing (.svg), pixel art (.pix)
// or another recipe (.sheet). A name with a capital is declared in the scene; the others are the baker's:
//
//     supersample=N       render N times larger and filter down, in place of POV-Ray's antialiasing
//     bloom=N             bright pixels spill light over about N pixels
//     sharpen=N           unsharp mask; 0.5 is gentle
//     outline=1           a dark line, one pixel wide, around what the layer draws
//     contour=1           soft edges blend into that dark instead, which parts a sprite from any sky
//     brightness=N        scales the colours; 0 leaves a silhouette
//     dither=0            round to the nearest 16-bit colour (the default for .pix)
//     crop_x=N crop_y=N   take the layer from here in a .sheet or .pix, instead of scaling the whole
#pragma once

#include <optional>

#include "packs/baker/source_text.h"

namespace baker {

inline constexpr int SHEET_WIDTH = 320;
inline constexpr int SHEET_HEIGHT = 240;

enum class Mode {
    SOLID,   // opaque throughout
    CUTOUT,  // opaque where alpha is at least a half, untouched elsewhere
    GLOW,    // on black, and free to fade to transparent
    OVER,    // blended by alpha over what is there
    ADD,     // added to what is there
    DATA,    // exact values: no dither, and no gamma on a render
};

struct Layer {
    Line line;  // where it was written
    Path source;
    int left = 0, top = 0, width = 0, height = 0;
    Mode mode = Mode::SOLID;
    std::vector<std::string> declarations;  // "Name=number"
    int supersample = 1;
    float bloom = 0;
    float sharpen = 0;
    float brightness = 1;
    bool outline = false;
    bool contour = false;
    bool dither = true;
    std::optional<int> crop_x, crop_y;
};

struct Recipe {
    int width = SHEET_WIDTH, height = SHEET_HEIGHT;
    std::vector<Layer> layers;
};

// `root` is the folder that sources are relative to.
Recipe read_recipe(const Path& file, const Path& root);

}  // namespace baker
