// The stage scene: whatever the stage order names next.
#pragma once

// Loads a stage or the ending, or goes back to the title.
void load_stage_scene();
// Loads its sheets again, as they are at this point of the stage.
void reload_stage_sheets();
