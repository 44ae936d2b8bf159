// Polygon models: flat lists of faces, drawn through the 3D submitters.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/data/packs.h"
#include "render/geometry.h"

// Read in place from its resource. An empty model draws nothing.
struct PolygonModel {
    Bytes faces;
};

// Nothing when the resource does not hold the faces that its header counts.
std::optional<PolygonModel> parse_model(Bytes resource);
// Empty when the resource is missing. A malformed one is reported and ends the game.
PolygonModel load_model(std::string_view name, ResourceType type);

// The slots of model_table.
enum ModelSlot {
    MODEL_TANI = 0,
    MODEL_TANI2 = 1,
    MODEL_TANA = 2,
    MODEL_TANA2 = 3,
    MODEL_TANA3 = 4,
    MODEL_TANA4 = 5,
    MODEL_KOUZOU = 6,
    MODEL_TANI3 = 7,
    MODEL_DEATH = 8,
    MODEL_MISSILE = 11,
    MODEL_MISSILE2 = 12,
    // In orbit.
    MODEL_STINGER_C = 1,
    MODEL_STINGER = 2,
};
inline std::array<PolygonModel, 13> model_table{};

struct ModelPose {
    Rotation rotation;
    s32 scale = 0;        // about the model's width in world units
    bool centred = true;  // a model's own x runs from 0 to its width
    u32 flags = 0;        // PolygonFlag bits for every face
    int sprite = 0;       // 0: flat
    // Faces in these three colours take a texture of their own.
    int sprite_for_0001 = 0;
    int sprite_for_0800 = 0;
    int sprite_for_0020 = 0;
};

void draw_model_actor_relative(const PolygonModel& model, const ModelPose& pose);
void draw_model_world(const PolygonModel& model, const ModelPose& pose);
