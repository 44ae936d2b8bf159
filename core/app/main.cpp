// The game's entry point.
#include "core/app/app.h"
#include "core/app/tick.h"
#include "platform/program_folder.h"

int main() {
    if (start_up(platform::program_folder())) {
        while (handle_events()) run_tick();
        shut_down();
    }
    return exit_code();
}
