// PNG files in and out.
#pragma once

#include "packs/baker/files.h"
#include "packs/baker/pictures/image.h"

namespace baker {

// The values as stored, whatever gamma the file claims.
Image read_png(const Path& path);

void write_png(const Path& path, const Picture& picture, bool with_alpha);

}  // namespace baker
