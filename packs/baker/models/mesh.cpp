// Mesh transforms and generators.
#include "packs/baker/models/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace baker {
namespace {

Mesh with_each_point(Mesh mesh, const std::function<void(Point&)>& change) {
    for (Face& face : mesh) std::ranges::for_each(face.corners, change);
    return mesh;
}

}  // namespace

void append(Mesh& mesh, const Mesh& more) { mesh.insert(mesh.end(), more.begin(), more.end()); }

void add_face(Mesh& mesh, Outline corners, u16 colour) {
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.front() == corners.back()) corners.pop_back();
    if (corners.size() >= 3) mesh.push_back({corners, colour});
}

Mesh moved(Mesh mesh, Point offset) {
    return with_each_point(std::move(mesh), [&](Point& p) {
        p = {p[0] + offset[0], p[1] + offset[1], p[2] + offset[2]};
    });
}

Mesh scaled(Mesh mesh, Point factors) {
    if (factors[0] * factors[1] * factors[2] < 0) {
        for (Face& face : mesh) std::ranges::reverse(face.corners);
    }
    return with_each_point(std::move(mesh), [&](Point& p) {
        p = {p[0] * factors[0], p[1] * factors[1], p[2] * factors[2]};
    });
}

Mesh turned(Mesh mesh, int axis, double degrees) {
    const double sine = std::sin(degrees * std::numbers::pi / 180),
                 cosine = std::cos(degrees * std::numbers::pi / 180);
    return with_each_point(std::move(mesh), [&](Point& p) {
        double &u = p[(axis + 1) % 3], &v = p[(axis + 2) % 3];
        const double new_u = u * cosine - v * sine;
        v = u * sine + v * cosine;
        u = new_u;
    });
}

Mesh box(Point low, Point high, u16 colour) {
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const auto side = [&](Point corner, Point opposite) {
            Outline corners(4, corner);
            corners[1][u] = corners[2][u] = opposite[u];
            corners[2][v] = corners[3][v] = opposite[v];
            return corners;
        };
        mesh.push_back({side(low, high), colour});
        std::ranges::reverse(mesh.back().corners);
        mesh.push_back({side(high, low), colour});
    }
    return mesh;
}

Mesh band(const Outline& from, const Outline& to, bool closed, u16 colour) {
    Mesh mesh;
    for (size_t i = 0; i + (closed ? 0 : 1) < from.size(); ++i) {
        const size_t next = (i + 1) % from.size();
        add_face(mesh, {from[i], from[next], to[next], to[i]}, colour);
    }
    return mesh;
}

Mesh cap(const Outline& outline, u16 colour) {
    Mesh mesh;
    for (size_t i = 1; i + 1 < outline.size(); i += 2) {
        add_face(mesh, {outline[0], outline[i], outline[i + 1], outline[(i + 2) % outline.size()]}, colour);
    }
    return mesh;
}

}  // namespace baker
