// Plain resources for the sources that nobody has made yet.
#pragma once

#include "packs/baker/files.h"

namespace baker {

Blob stand_in(const std::string& type, const std::string& name, size_t size);

}  // namespace baker
