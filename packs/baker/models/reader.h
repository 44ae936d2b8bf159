// Reads a model's text, whose statements model.h lists.
#pragma once

#include "packs/baker/files.h"
#include "packs/baker/models/mesh.h"

namespace baker {

struct Model {
    Mesh mesh;
    double unit = 1;
};

Model read_model(const Path& source);

}  // namespace baker
