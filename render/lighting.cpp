// How brightly a face is lit.
#include "render/lighting.h"

#include "render/geometry.h"
#include "render/pixel_layout.h"

// Works out how much light falls on a face and scales its colour by that level. A light behind the
// face adds nothing, and ambient light is added after the dimming, so distance does not weaken it.
double light_level(Direction normal, s32 depth, u32 flags) {
    if (flags & POLY_FULL_BRIGHT) return 1;
    double level = std::max(0.0, dot(normal, light_dir));
    if (light2_on) level += std::max(0.0, dot(normal, light2_dir));
    level *= light_intensity;
    if (depth_cue != DEPTH_CUE_OFF && !(flags & POLY_NO_DEPTH_CUE)) {
        // within_depth added 1 to the depth, so depth - 1 is the centre's distance from the eye.
        // Twice the distance gives half the light.
        level *= depth_cue * PLANE_ZOOM * focal_length / (depth - 1);
    }
    return std::min(level + ambient_light, 1.0);
}

double effect_light_level(Direction normal, bool glows) {
    constexpr double GLOW = 0.15;
    const double level = std::max(0.0, dot({normal.x, normal.y, -normal.z}, light_dir) * light_intensity);
    return std::min(glows ? level + GLOW : level, 1.0);
}

// The channels are widened with ones, so that white at full light is 255.
Rgb lit(u16 rgb565, double level) {
    const Channels colour = LAYOUT_565.split(rgb565);
    return {truncated((colour.red << 3 | 7) * level), truncated((colour.green << 2 | 3) * level),
            truncated((colour.blue << 3 | 7) * level)};
}
