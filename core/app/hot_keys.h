// The keys that change the graphics level and the draw rate during play.
#pragma once

void handle_hot_keys();
