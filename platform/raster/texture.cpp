// Making textures from a rectangle of a surface.
#include "platform/raster/texture.h"

namespace platform {

Texture::Texture(int side, Rect picture, const Surface& source, Rect from)
    : side_(side), picture_(picture), stored_(picture.width() + 2, picture.height() + 2, source.format()) {
    // The blit covers only the inside of the stored surface. Its pixels start at zero, so the
    // one-texel rim round the picture stays black.
    stored_.blit({1, 1, 1 + picture.width(), 1 + picture.height()}, source, from);
}

Texture Texture::centred(int side, const Surface& source, Rect from) {
    const int left = side / 2 - from.width() / 2;
    const int top = side / 2 - from.height() / 2;
    const Rect placed = {left, top, left + from.width(), top + from.height()};
    const Rect kept = intersection(placed, {0, 0, side, side});
    // These lead from the square back to the source, so cropping `placed` crops the source
    // equally. With a side of 256 and a source 300 wide, left is -22 and the kept columns start 22
    // into `from`.
    const int dx = from.left - left, dy = from.top - top;
    return {side, kept, source, {kept.left + dx, kept.top + dy, kept.right + dx, kept.bottom + dy}};
}

Texture Texture::stretched(int side, const Surface& source, Rect from) {
    return {side, {0, 0, side, side}, source, from};
}

}  // namespace platform
