// Where the running program lies; its packs and its settings file lie beside it.
#pragma once

#include <filesystem>

namespace platform {

// Empty if the system will not tell.
std::filesystem::path program_folder();

}  // namespace platform
