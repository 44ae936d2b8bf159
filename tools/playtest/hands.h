// The hands on the keyboard: they pass the screens, and hold what the pilot asks for in a stage.
#pragma once

#include "platform/controls.h"
#include "tools/playtest/options.h"
#include "tools/playtest/pilot.h"

// For the coming tick.
platform::KeyboardState keys_to_hold(Pilot& pilot, const Options& options);
