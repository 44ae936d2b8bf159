// Upright rectangles, which are most of what the game draws: sprites, fades and haze.
#include "platform/raster/blenders.h"
#include "platform/raster/shapes.h"
#include "platform/stepper.h"

namespace platform::raster {
namespace {

// One row of source pixels, ready to be blended into any number of the picture's rows.
template <class Blender>
class PreparedRow {
public:
    explicit PreparedRow(const Blender& blender) : blender_(blender) {}

    void clear() { count_ = 0; }

    // Blocks with nothing to show are left out.
    void add(int x, Lanes pixels, Lanes mask) {
        blocks_[count_] = {blender_.prepare(pixels, mask), x};
        count_ += any(mask);
    }

    void blend_into(u16* row) const {
        const Blender blender = blender_;  // a copy stays in registers while the pixels are written
        for (const Block& block : std::span(blocks_).first(count_))
            blend_block(blender, block.source, row + block.x);
    }

private:
    // Keep these in one array: GCC 12 miscompiles the loop over two parallel ones.
    struct Block {
        typename Blender::Source source;
        int x;
    };

    Blender blender_;
    std::array<Block, MAX_WIDTH / BLOCK> blocks_;
    std::size_t count_ = 0;
};

// How one axis of a texture is laid over the pixels from `first` up to `end`.
struct Stretch {
    s64 first, end;
    int texels;

    int first_pixel_of(int texel) const {
        return static_cast<int>(first + ceil_div(texel * (end - first), texels));
    }
    Stepper texels_from(int pixel) const { return {(pixel - first) * texels, texels, end - first}; }
};

}  // namespace

void fill_rectangle(Surface& target, Rect area, Colour colour, const Paint& paint) {
    area = intersection(area, target.bounds());
    if (area.empty()) return;
    const Layout layout(target.format());
    with_blender(layout, paint, Colour{}, [&](const auto& blender) {
        PreparedRow row(blender);
        for (int x = block_start(area.left); x < area.right; x += BLOCK) {
            row.add(x, layout.pack(colour), columns_between(x, area.left, area.right));
        }
        for (int y = area.top; y < area.bottom; ++y) row.blend_into(target.row(y));
    });
}

void stretch_texture(Surface& target, Rect area, Colour tint, const Paint& paint) {
    if (area.empty()) return;
    const Texture& texture = *paint.texture;
    const Stretch across = {area.left, area.right, texture.side()};
    const Stretch down = {area.top, area.bottom, texture.side()};
    const Rect picture = texture.picture();
    area = {across.first_pixel_of(picture.left), down.first_pixel_of(picture.top),
            across.first_pixel_of(picture.right), down.first_pixel_of(picture.bottom)};
    area = intersection(area, target.bounds());
    if (area.empty()) return;

    const int start = block_start(area.left), end = block_start(area.right + BLOCK - 1);
    std::array<u16, MAX_WIDTH> texel_columns;
    Stepper columns = across.texels_from(start);
    for (int x = start; x < end; ++x) {
        texel_columns[x] = static_cast<u16>(texture.stored_column(static_cast<int>(columns.next())));
    }

    with_blender(Layout(target.format()), paint, tint, [&](const auto& blender) {
        PreparedRow row(blender);
        int prepared = -1;
        Stepper rows = down.texels_from(area.top);
        for (int y = area.top; y < area.bottom; ++y) {
            const int wanted = texture.stored_row(static_cast<int>(rows.next()));
            if (wanted != prepared) {
                prepared = wanted;
                row.clear();
                const u16* source = texture.stored().row(wanted);
                for (int x = start; x < end; x += BLOCK) {
                    const Lanes texels = gather(source, &texel_columns[x]);
                    row.add(x, texels,
                            columns_between(x, area.left, area.right) & unkeyed(texels, paint.keying));
                }
            }
            row.blend_into(target.row(y));
        }
    });
}

}  // namespace platform::raster
