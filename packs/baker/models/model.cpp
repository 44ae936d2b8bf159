// Writes a model as the game's face records.
#include "packs/baker/models/model.h"

#include <cmath>

#include "packs/baker/models/reader.h"

namespace baker {
namespace {

// Lays a mesh out as a header that holds the face count, followed by one record of fixed size for
// each face. The reader delivers the mesh together with its unit, and coordinates are scaled to
// whole numbers only here.
constexpr size_t HEADER_BYTES = 128;
constexpr size_t FACE_COUNT_OFFSET = 8;
// Four corners need 4 + 4 * 12 = 52 bytes; the rest, and a triangle's fourth corner, stay zero.
constexpr size_t FACE_BYTES = 64;

enum FaceField { CORNER_COUNT = 0, COLOUR = 2, CORNERS = 4 };

void put_face(Blob& blob, size_t record, const Face& face, double unit) {
    blob[record + CORNER_COUNT] = static_cast<u8>(face.corners.size());
    put_u16(blob, record + COLOUR, face.colour);
    size_t offset = record + CORNERS;
    for (const Point& corner : face.corners) {
        for (double value : corner) {
            // Negative values are stored in two's complement: -1.5 at a unit of 65536 becomes
            // 0xFFFE8000.
            put_u32(blob, offset, static_cast<u32>(std::lround(value * unit)));
            offset += sizeof(u32);
        }
    }
}

}  // namespace

Blob bake_model(const Path& source) {
    const auto [mesh, unit] = read_model(source);
    if (mesh.empty() || std::ssize(mesh) > MOST_FACES) {
        throw Error(source, "has " + std::to_string(mesh.size()) + " faces; it may have 1 to " +
                                std::to_string(MOST_FACES));
    }
    // put_face writes some bytes unchecked and relies on this size.
    Blob blob(HEADER_BYTES + FACE_BYTES * mesh.size());
    put_u32(blob, FACE_COUNT_OFFSET, static_cast<u32>(mesh.size()));
    for (size_t i = 0; i < mesh.size(); ++i) put_face(blob, HEADER_BYTES + FACE_BYTES * i, mesh[i], unit);
    return blob;
}

}  // namespace baker
