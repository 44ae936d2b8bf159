// Message boxes.
#pragma once

#include <string_view>

namespace platform {

// Writes the text to stderr and, where there is a display, shows it until it is dismissed. Both are UTF-8.
void show_message(std::string_view caption, std::string_view text);

}  // namespace platform
