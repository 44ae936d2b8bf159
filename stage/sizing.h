// How large something of a given size is drawn at the current actor's depth, in percent.
#pragma once

#include "core/actors/actors.h"
#include "render/camera.h"

inline int over_depth(int value) { return cur.z == 0 ? 0 : value / cur.z; }
inline int depth_scale(int size) { return over_depth(size * focal_length); }

// These two differ only in when they round.
inline int effect_scale(int size) { return depth_scale(truncated(size * PLANE_ZOOM)); }
inline int bullet_scale(int size) { return over_depth(truncated(size * PLANE_ZOOM * focal_length)); }
