// Cliffs and mottling, from hashed noise.
#include "packs/baker/models/rock.h"

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

// From -1 to 1.
double noise(std::initializer_list<long> keys) {
    u32 hash = 0;
    for (long key : keys) {
        hash = (hash ^ static_cast<u32>(key)) * 0x9E3779B1u + 1;
        hash = (hash ^ hash >> 15) * 0x85EBCA6Bu;
        hash ^= hash >> 13;
    }
    return hash / 2147483648.0 - 1;
}

// Noise along a cliff that changes about every `stride` steps, and comes round to where it began.
double swell(const Cliff& cliff, int step, int stride) {
    const int knots = std::max(1, cliff.steps / stride);
    const double along = static_cast<double>(step) * knots / cliff.steps;
    const int knot = static_cast<int>(along);
    return std::lerp(noise({cliff.seed, stride, knot}), noise({cliff.seed, stride, (knot + 1) % knots}),
                     along - knot);
}

Outline trace_ledge(const Cliff& cliff, int index) {
    const Ledge& ledge = cliff.ledges[index];
    Outline line;
    for (int i = 0; i <= cliff.steps; ++i) {
        const int step = i % cliff.steps;
        const auto own = [&](int axis) { return noise({cliff.seed, step, index, axis}); };
        // All ledges share the swells, which therefore run from the cliff's foot to its top.
        const double stray = 0.5 * swell(cliff, step, 6) + 0.4 * swell(cliff, step, 2) +
                             0.3 * swell(cliff, step, 1) + 0.2 * own(1);
        line.push_back({(i + 0.28 * own(0)) * cliff.length / cliff.steps, ledge.y + ledge.stray_y * stray,
                        ledge.z + ledge.stray_z * own(2)});
    }
    return line;
}

}  // namespace

Mesh carve(const Cliff& cliff) {
    Mesh mesh;
    for (int i = 1; i < std::ssize(cliff.ledges); ++i)
        append(mesh, band(trace_ledge(cliff, i - 1), trace_ledge(cliff, i), false, cliff.ledges[i].colour));
    return mesh;
}

Mesh mottled(Mesh mesh, double amount) {
    for (Face& face : mesh) {
        const Point& corner = face.corners[0];
        const double share = noise({std::lround(corner[0]), std::lround(corner[1]), std::lround(corner[2])});
        face.colour = dimmed(face.colour, 1 - amount * (share + 1) / 2);
    }
    return mesh;
}

}  // namespace baker
