// Whether OpenGL on this display would be drawn by a graphics card, asked of the X server alone.
#pragma once

namespace platform {

// False where that OpenGL could only be a rasteriser on the CPU. True where it cannot be told from here, so
// that the renderer that SDL chooses has the say.
bool has_graphics_card();

}  // namespace platform
