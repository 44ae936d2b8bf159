// In place of the parts of the game that the fuzzers are linked without.
#include "core/data/packs.h"
#include "render/display.h"

Bytes builtin_resource_zip() { return {}; }

void reload_scene_bitmaps() {}
