// Stage scripts as text (.timeline). A step lasts 16 updates, about 0.6 s, and holds one command.
//
//     stage N         whose commands these are; script_commands.cpp has the names
//     length N        in bytes; the last is the end mark, which the baker adds
//     STEP COMMAND    in any order
//
// A script of blocks, which the game deals out at random, has these in place of steps:
//
//     block COMMAND COMMAND ...    one to a step; `-` is a step of rest
#pragma once

#include "packs/baker/files.h"

namespace baker {

Blob bake_script(const Path& source);

}  // namespace baker
