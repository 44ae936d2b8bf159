// What the graphics pack does when someone runs it. The game only reads the archive behind this program.
#include "platform/message.h"

int main() { platform::show_message("Corvanth", "Corvanth DATA FILE V1.50"); }
