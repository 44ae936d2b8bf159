// What the graphics pack does when someone runs it. The game only reads the archive behind this program.
#include "platform/message.h"

int gfxpack_main() {
    platform::show_message("Corvanth", "Corvanth DATA FILE V1.50");
    return 0;
}

int main() { return gfxpack_main(); }
