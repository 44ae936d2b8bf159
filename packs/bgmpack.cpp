// What the music pack does when someone runs it. The game only reads the archive behind this program.
#include "platform/message.h"

int bgmpack_main() {
    platform::show_message("Corvanth", "Corvanth DATA FILE V2.00");
    return 0;
}

int main() { return bgmpack_main(); }
