// Mesh transforms and generators.
#include "packs/baker/models/mesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>

namespace baker {
namespace {

// Builds, moves and paints lists of coloured faces. The transforms take a mesh by value and return
// the changed one, so a caller's own mesh stays as it was. Winding carries meaning throughout: the
// generators and the mirroring in scaled() keep to it, so that outward faces stay outward. Bands
// and caps go through add_face, which turns quads with a repeated corner into triangles.
constexpr u16 DARKEST_GREY = 0x0821;

Mesh with_each_point(Mesh mesh, const std::function<void(Point&)>& change) {
    for (Face& face : mesh) std::ranges::for_each(face.corners, change);
    return mesh;
}

bool is_slot(u16 colour) { return std::ranges::count(RECOLOUR_SLOTS, colour) > 0; }

double length(Point p) { return std::hypot(p[0], p[1], p[2]); }

// Sums the cross products of neighbouring corners, the last with the first. The result points to
// the side from which the corners run anticlockwise, and is zero for a face without area.
Point normal_of(const Outline& corners) {
    Point normal = {};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point &a = corners[i], &b = corners[(i + 1) % corners.size()];
        for (int axis = 0; axis < 3; ++axis)
            normal[axis] += a[(axis + 1) % 3] * b[(axis + 2) % 3] - a[(axis + 2) % 3] * b[(axis + 1) % 3];
    }
    return normal;
}

}  // namespace

// The replacement has the lowest bit of red, green and blue set, where each slot has just one of
// them.
u16 plain_colour(u16 colour) { return is_slot(colour) ? DARKEST_GREY : colour; }

u16 dimmed(u16 colour, double factor) {
    if (is_slot(colour)) return colour;
    const auto field = [&](int shift, int mask) {
        return std::lround((colour >> shift & mask) * factor) << shift;
    };
    // Dimming can land on a slot by chance: 0x0002 at half brightness is 0x0001, which would turn
    // into a texture, so the result is checked again.
    return plain_colour(static_cast<u16>(field(11, 31) | field(5, 63) | field(0, 31)));
}

void append(Mesh& mesh, const Mesh& more) { mesh.insert(mesh.end(), more.begin(), more.end()); }

void add_face(Mesh& mesh, Outline corners, u16 colour) {
    // unique only merges neighbours, so the last corner is compared with the first separately.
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
    // An odd number of negative factors makes a mirror image, which reverses the winding. Two
    // negative factors are only a half turn and need no repair.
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
        // Taking the next two axes in a cycle gives each axis the same sense of turning: about z,
        // 90 degrees carries +x to +y.
        double &u = p[(axis + 1) % 3], &v = p[(axis + 2) % 3];
        // u has to keep its old value until v has been worked out.
        const double new_u = u * cosine - v * sine;
        v = u * sine + v * cosine;
        u = new_u;
    });
}

Mesh shaded(Mesh mesh, Point light, double amount) {
    for (Face& face : mesh) {
        const Point normal = normal_of(face.corners);
        const double lengths = length(normal) * length(light);
        // A face without area, or a light without direction, has no angle; dividing by zero would
        // spoil the colour.
        if (lengths == 0) continue;
        const double facing = std::inner_product(normal.begin(), normal.end(), light.begin(), 0.0) / lengths;
        // A face turned straight away from the light stays as bright as one turned towards it.
        // With an amount of 0.4 and a facing of 0.5, the factor is 1 - 0.4 * 0.5 = 0.8.
        face.colour = dimmed(face.colour, 1 - amount * (1 - std::abs(facing)));
    }
    return mesh;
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
        // side() winds to face up the axis when it starts from the low corner, so the low side is
        // reversed to face outward.
        std::ranges::reverse(mesh.back().corners);
        mesh.push_back({side(high, low), colour});
    }
    return mesh;
}

Mesh band(const Outline& from, const Outline& to, bool closed, u16 colour) {
    Mesh mesh;
    // An open band leaves out the quad from the last point to the first: four points give three
    // quads, or four when closed.
    for (size_t i = 0; i + (closed ? 0 : 1) < from.size(); ++i) {
        const size_t next = (i + 1) % from.size();
        add_face(mesh, {from[i], from[next], to[next], to[i]}, colour);
    }
    return mesh;
}

Mesh cap(const Outline& outline, u16 colour) {
    Mesh mesh;
    // Each step covers two more edges from corner 0. Five points give 0 1 2 3 and then 0 3 4 0,
    // which add_face cuts down to a triangle.
    for (size_t i = 1; i + 1 < outline.size(); i += 2) {
        add_face(mesh, {outline[0], outline[i], outline[i + 1], outline[(i + 2) % outline.size()]}, colour);
    }
    return mesh;
}

}  // namespace baker
