// Sorts the draw list and draws it on the render surface.
#pragma once

void render_frame();
