// Polygon models: checking them when they are loaded, and handing their faces to the 3D submitters.
#include "render/models.h"

#include <cstring>
#include <utility>

#include "core/data/ending.h"
#include "render/transform.h"

namespace {

// Reads models stored as a 128-byte header and a row of 64-byte faces, and passes the faces on to
// the 3D submitters. parse_model checks the face count against the bytes present, so drawing can
// walk whole records without checking again. A pose supplies the scale, rotation, sprites and
// flags, which are applied afresh at each draw.
struct ModelHeader {
    std::array<s32, 2> unused_before;
    s32 face_count;
    std::array<s32, 29> unused_after;
};

struct ModelFace {
    u8 vertex_count;
    u8 flag;
    u16 colour;
    std::array<std::array<s32, 3>, 4> vertices;  // in 65536ths of the scale
    std::array<u8, 12> padding;
};
// Records are copied byte for byte from the resource, so a member of another size would shift what
// follows it. A face is 1 + 1 + 2 + 48 + 12 = 64 bytes.
static_assert(sizeof(ModelHeader) == 128 && sizeof(ModelFace) == 64);

template <class Record>
Record record_at(Bytes bytes) {
    // Copied out because the bytes need not be aligned for the record. The caller makes sure that
    // enough of them are left.
    Record record;
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

Quad posed(const ModelFace& face, const ModelPose& pose) {
    Quad quad = {.rotation = pose.rotation, .colour = face.colour, .flags = pose.flags | POLY_GREY_TEXTURE};
    switch (face.colour) {
        case 0x0001: quad.sprite = pose.sprite_for_0001; break;
        case 0x0020: quad.sprite = pose.sprite_for_0020; break;
        case 0x0800: quad.sprite = pose.sprite_for_0800; break;
        // Ordinary colours drop the POLY_GREY_TEXTURE set above, unless the pose itself asks for
        // it.
        default: quad.sprite = pose.sprite, quad.flags = pose.flags;
    }
    // Centring moves x alone: at a scale of 200, x of 0 and 65536 become -100 and 100. The 64-bit
    // type keeps the products below from overflowing, as 40000 * 65536 would in 32 bits.
    const s64 scale = pose.scale, shift = pose.centred ? scale / 2 : 0;
    for (int i = 0; i < 4; ++i) {
        // A textured triangle is a quad whose last two corners coincide.
        const auto [x, y, z] = face.vertices[std::min(i, face.vertex_count - 1)];
        quad.points[i] = {narrowed((scale * x >> 16) - shift), narrowed(scale * y >> 16),
                          narrowed(scale * z >> 16)};
    }
    return quad;
}

void draw_faces(const PolygonModel& model, const ModelPose& pose, void submit_triangle(const Triangle&),
                void submit_quad(const Quad&)) {
    for (Bytes rest = model.faces; rest.size() >= sizeof(ModelFace); rest = rest.subspan(sizeof(ModelFace))) {
        const auto face = record_at<ModelFace>(rest);
        // Must come before posed, which would index vertex -1 for a count of 0.
        if (face.vertex_count != 3 && face.vertex_count != 4) continue;
        const Quad quad = posed(face, pose);
        // Triangle has no sprite, so a textured triangle goes out as a quad. Its first three
        // points are still the real corners, which is all normal_of needs.
        if (face.vertex_count == 4 || quad.sprite != 0) {
            submit_quad(quad);
        } else {
            submit_triangle({.points = {quad.points[0], quad.points[1], quad.points[2]},
                             .rotation = quad.rotation,
                             .colour = quad.colour,
                             .flags = quad.flags});
        }
    }
}

}  // namespace

std::optional<PolygonModel> parse_model(Bytes resource) {
    if (resource.size() < sizeof(ModelHeader)) return std::nullopt;
    const s32 face_count = record_at<ModelHeader>(resource).face_count;
    const Bytes faces = resource.subspan(sizeof(ModelHeader));
    // Dividing the size avoids an overflow that multiplying the count could cause. A resource of
    // 700 bytes has 572 after the header, room for 8 faces, so a count of 9 is refused; spare
    // bytes are allowed.
    if (face_count < 0 || std::cmp_greater(face_count, faces.size() / sizeof(ModelFace))) return std::nullopt;
    return PolygonModel{faces.first(face_count * sizeof(ModelFace))};
}

PolygonModel load_model(std::string_view name, ResourceType type) {
    const Bytes resource = find_pack_resource(gfx_pack_module, name, type);
    // A missing resource gives an empty model, which draws nothing, without reporting a failure
    // here.
    if (resource.empty()) return {};
    const std::optional<PolygonModel> model = parse_model(resource);
    if (!model) fail_on_resource(name, "holds fewer faces than it counts");
    return model.value_or(PolygonModel{});
}

void draw_model_actor_relative(const PolygonModel& model, const ModelPose& pose) {
    // The submitters read these globals as each face is lit, so they are swapped for the whole
    // walk and put back afterwards.
    const Direction stage_light = std::exchange(light_dir, model_light_dir);
    const bool second_light_was_on = std::exchange(light2_on, false);
    draw_faces(model, pose, submit_actor_triangle, submit_actor_quad);
    light_dir = stage_light;
    light2_on = second_light_was_on;
}

void draw_model_world(const PolygonModel& model, const ModelPose& pose) {
    draw_faces(model, pose, submit_world_triangle, submit_world_quad);
}
