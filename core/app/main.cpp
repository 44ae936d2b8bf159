// The game's entry point.
#include "core/app/app.h"
#include "core/app/tick.h"
#include "platform/program_folder.h"

#include <csignal>

int main() {
    // A launcher that took the error output may be gone before the game: a message to it then fails, and
    // the game goes on to save.
    std::signal(SIGPIPE, SIG_IGN);
    if (start_up(platform::program_folder())) {
        while (handle_events()) run_tick();
        shut_down();
    }
    return exit_code();
}
