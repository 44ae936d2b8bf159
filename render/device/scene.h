// The device and its scene, which a run of device entries shares; what follows decides when it closes.
#pragma once

#include <optional>

#include "platform/device3d.h"
#include "render/draw_list.h"

inline std::optional<platform::Device3d> d3d_device;
inline bool scene_open = false;

// Recovers a lost render surface first, which remakes the textures: look them up afterwards.
void open_scene();
void close_scene();
void end_scene_unless_next_is_3d(const DrawEntry* next);
