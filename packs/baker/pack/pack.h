// Gathers baked resources into an archive, by a list (.list) with one resource to a line:
//
//     TYPE NAME SIZE SOURCE    SIZE in bytes, or <=SIZE for a limit; SOURCE relative to assets/
#pragma once

#include "packs/baker/files.h"

namespace baker {

void bake_pack(const Path& list, const Path& baked, const Path& output);

}  // namespace baker
