// Rough shapes and uneven colours. They depend only on their arguments, so models that share them match.
#pragma once

#include "packs/baker/models/mesh.h"

namespace baker {

// A line along a cliff, and how far it may stray from where it is put.
struct Ledge {
    double y = 0, z = 0;
    double stray_y = 0, stray_z = 0;
    u16 colour = 0;  // of the rock between the ledge before and this one
};

// A rock face that runs along x from 0, with bays and buttresses. Its end fits its own start.
struct Cliff {
    int seed = 0;
    double length = 0;
    int steps = 1;
    std::vector<Ledge> ledges;
};

Mesh carve(const Cliff& cliff);

// Darkens each face by a share of its own, up to `amount`.
Mesh mottled(Mesh mesh, double amount);

}  // namespace baker
