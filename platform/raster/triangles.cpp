// Triangles: one inner loop, compiled for each shader, each blender, and with and without the depth test.
#include <utility>

#include "platform/raster/shaders.h"
#include "platform/raster/shapes.h"

namespace platform::raster {
namespace {

// Refers to locals of draw_triangle, so a Job must not outlive that call.
struct Job {
    Surface& target;
    u16* depths;
    const Outline& outline;
    const PlaneFitter& fitter;
    const Paint& paint;
};

// A little inside the 16 bits at both ends, so that rounding cannot wrap it.
double depth_of(const Vertex& vertex) { return double{vertex.z} * (FARTHEST - 4) + 2.5; }

template <class Shader>
struct Block {
    typename Shader::Sample sample;
    Lanes mask, depth;
    // Counted from row 0 of the target across all rows. One index serves both the pixels and the
    // depths, because rows have no padding.
    int index;  // of its first pixel
};

template <bool DEPTH_TEST, class Shader, class Blender>
void write_blocks(const Job& job, std::span<const Block<Shader>> blocks, const Shader& shader,
                  const Blender& blender) {
    // The paint's keying applies to texels only. Without a texture, a colour that packs to 0 must
    // still be drawn.
    const Keying keying = job.paint.texture ? job.paint.keying : Keying::OPAQUE;
    u16* const pixels = job.target.row(0);
    u16* const depths = job.depths;
    for (const Block<Shader>& block : blocks) {
        const Lanes source = shader.pixels(block.sample);
        Lanes mask = block.mask & unkeyed(source, keying);
        if constexpr (DEPTH_TEST) {
            const Lanes old_depth = load(depths + block.index);
            // Equal depths pass, so of two triangles at the same depth the later one shows. The
            // mask already lacks the keyed-out texels, which therefore leave the old depth in
            // place.
            mask &= mask_of(block.depth <= old_depth);
            store(depths + block.index, choose(mask, block.depth, old_depth));
        }
        blend_block(blender, blender.prepare(source, mask), pixels + block.index);
    }
}

// Blocks are gathered over several rows and then written together. The processor overlaps two short loops
// much better than one long chain from the division to the blend.
template <bool DEPTH_TEST, class Shader, class Blender>
[[gnu::flatten]] void draw_spans(const Job& job, const Shader shader, const Blender blender) {
    constexpr std::size_t ENOUGH = 64;
    // Flushing waits for the end of a span. A span starts with at most 63 blocks waiting and adds
    // at most MAX_WIDTH / BLOCK, so the array suffices as long as the target is no wider than
    // MAX_WIDTH.
    std::array<Block<Shader>, ENOUGH + MAX_WIDTH / BLOCK> blocks;
    std::size_t count = 0;
    const auto flush = [&] {
        write_blocks<DEPTH_TEST, Shader>(job, {blocks.data(), std::exchange(count, 0)}, shader, blender);
    };

    const LevelPlane depths(job.fitter.fit(depth_of));
    const int width = job.target.width();
    job.outline.for_each_span([&](const Span span) {
        const auto sample = shader.along(span);
        for (int x = block_start(span.left); x < span.right; x += BLOCK) {
            Block<Shader>& block = blocks[count++];
            block.sample = sample(x);
            // Blocks start at multiples of BLOCK, so the first and last may stick out of the span.
            // With blocks of 8, a span from 13 to 21 takes the blocks at 8 and 16, and the masks
            // keep 13 to 15 and 16 to 20.
            block.mask = columns_between(x, span.left, span.right);
            if constexpr (DEPTH_TEST) block.depth = depths.block_at(x, span.y);
            block.index = span.y * width + x;
        }
        if (count >= ENOUGH) flush();
    });
    // Writes the last blocks, which were too few to set off a flush inside the loop.
    flush();
}

template <class Shader>
void draw_shaded(const Job& job, const Shader& shader, Colour tint = {}) {
    with_blender(Layout(job.target.format()), job.paint, tint, [&](const auto& blender) {
        if (job.depths) return draw_spans<true>(job, shader, blender);
        draw_spans<false>(job, shader, blender);
    });
}

}  // namespace

void draw_triangle(Surface& target, u16* depths, const Corners& corners, const Paint& paint) {
    const auto& [a, b, c] = corners;
    const std::array points = {snapped(a), snapped(b), snapped(c)};
    const Outline outline(points, target.bounds());
    // This must come before the fitter is built, because PlaneFitter divides by the triangle's
    // signed area.
    if (outline.empty()) return;

    const PlaneFitter fitter(corners, points);
    const Job job = {target, depths, outline, fitter, paint};
    const Layout layout(target.format());
    // With equal rhw at the corners the perspective division would cancel out, so the shader
    // without it finds the same texels for less work. In both textured cases the first corner's
    // colour tints the whole triangle.
    if (paint.texture && a.rhw == b.rhw && a.rhw == c.rhw) {
        draw_shaded(job, TextureShader<false>(fitter, *paint.texture), a.colour);
    } else if (paint.texture) {
        draw_shaded(job, TextureShader<true>(fitter, *paint.texture), a.colour);
    } else if (a.colour == b.colour && a.colour == c.colour) {
        draw_shaded(job, FlatShader{layout.pack(a.colour)});
    } else {
        draw_shaded(job, GouraudShader(fitter, layout));
    }
}

}  // namespace platform::raster
