// Whether there is anyone to ask for the full screen.
#pragma once

namespace platform {

// False only on a bare X server.
bool has_window_manager();

}  // namespace platform
