// The names that timelines use for each stage's script commands.
#pragma once

#include <map>
#include <string>

#include "platform/types.h"

namespace baker {

using CommandNames = std::map<std::string, u8>;

// Null for a stage that has no interpreter. Left and right are the side that an enemy comes from.
const CommandNames* command_names(int stage);

}  // namespace baker
