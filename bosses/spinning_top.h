// A spindle in two whirling bands: what rises out of the wreck in orbit, and the final boss's shell.
#pragma once

// At the current actor.
void draw_spinning_top();
