// Runs the programs that the baker leans on.
#pragma once

#include <string>
#include <vector>

#include "packs/baker/files.h"

namespace baker {

// Runs a program from PATH, without a shell, in `folder` if one is given. Returns all that it printed;
// if it fails, throws an Error that holds the same.
std::string run_program(const std::vector<std::string>& command, const Path& folder = {});

}  // namespace baker
