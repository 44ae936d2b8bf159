// Loading a scene: its sheets, its sprites and its controller.
#pragma once

// Runs the load of the current scene; a scene that has none loads nothing.
void load_scene();
