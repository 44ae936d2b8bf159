// Keeps the folder of finished renders from growing with every edit of a scene.
#pragma once

#include "packs/baker/files.h"

namespace baker {

// Room for every layer of the game about ten times over.
inline constexpr std::uintmax_t RENDER_CACHE_BYTES = 512 << 20;

// Returns whether the render is there, and counts it as just used.
bool claim_render(const Path& file);

// Deletes the renders that have gone unused the longest, until the rest fit.
void trim_render_cache(const Path& folder, std::uintmax_t most_bytes = RENDER_CACHE_BYTES);

}  // namespace baker
