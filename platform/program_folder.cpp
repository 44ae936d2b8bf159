// Where the running program lies; its packs and its settings file lie beside it.
#include "platform/program_folder.h"

#include <system_error>

namespace platform {

std::filesystem::path program_folder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace platform
