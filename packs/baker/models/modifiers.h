// The groups of a model that move, copy, trim or paint what they hold.
#pragma once

#include "packs/baker/models/mesh.h"
#include "packs/baker/source_text.h"

namespace baker {

using Modifier = Mesh (*)(Mesh contents, const Line& opener);

// Null if the line opens no such group.
Modifier find_modifier(const Line& opener);

}  // namespace baker
