// Renders the layers that another program draws: POV-Ray scenes and SVG drawings.
#pragma once

#include "packs/baker/pictures/image.h"
#include "packs/baker/pictures/recipe.h"

namespace baker {

struct PictureFolders {
    Path sources;
    Path renders;  // kept between bakes, so that changing one layer of a sheet redraws that layer alone
};

// The source and every file of ours that it names in quotes, and so on through those.
std::set<Path> files_used_by(const Path& source, const Path& root);

// The layer at its supersampled size.
Image render_layer(const Layer& layer, const PictureFolders& folders);

}  // namespace baker
