// The 3D device: a rasteriser that draws straight into a surface, with the same pixels on every machine.
//
// Pixel centres lie at whole coordinates, and a shape owns its top and left edges only, so neighbours
// neither gap nor overlap. Everything is clipped to the surface, and any vertex value is safe.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/raster/texture.h"
#include "platform/surface.h"

namespace platform {

struct Colour {
    u8 red = 255, green = 255, blue = 255;
    bool operator==(const Colour&) const = default;
};

struct Vertex {
    float x = 0, y = 0;  // pixels
    float z = 0;         // 0 is nearest, 1 farthest
    float rhw = 1;       // 1 / view depth
    Colour colour;
    float u = 0, v = 0;  // 0..1 across the texture
};

enum class Blend {
    REPLACE,
    MIX,            // source * alpha + picture * (1 - alpha)
    ADD,            // source * alpha + picture
    ADD_TO_DIMMED,  // source + picture * alpha
};

struct Paint {
    const Texture* texture = nullptr;  // multiplied by the colour of a triangle's first vertex
    Keying keying = Keying::OPAQUE;
    Blend blend = Blend::REPLACE;
    u8 alpha = 255;
    bool depth_test = false;  // strips only: draws what is at least as near, and records it
};

struct Device3dAbilities {
    int max_texture_size = 512;
    bool gouraud = true;
};
// What a new device offers. The headless back end can lower it, or empty it to refuse the device.
inline std::optional<Device3dAbilities> device3d_abilities = Device3dAbilities{};

enum class Shading { GOURAUD, FLAT };

class Device3d {
public:
    // The width is a multiple of 8.
    Device3d(int width, int height);

    void set_shading(Shading shading) { shading_ = shading; }
    void clear_depth();

    // Nothing is drawn outside a scene, nor on a target of another size than the device's.
    void begin_scene(Surface& target);
    void end_scene() { target_ = nullptr; }

    // Each vertex from the third on makes a triangle with the two before it.
    void draw_strip(std::span<const Vertex> vertices, const Paint& paint);
    // Much faster than a strip. A texture is spread over the whole area, but its margin is never drawn.
    void draw_rectangle(Rect area, Colour colour, const Paint& paint);
    // One pixel wide, with both ends, and never textured.
    void draw_line(const Vertex& from, const Vertex& to, const Paint& paint);

private:
    Rect bounds_;
    std::vector<u16> depths_;
    bool depths_written_ = false;
    Shading shading_ = Shading::GOURAUD;
    Surface* target_ = nullptr;
};

}  // namespace platform
