// Triangles: one inner loop, compiled for each shader, each blender, and with and without the depth test.
#include "platform/raster/shaders.h"
#include "platform/raster/shapes.h"

namespace platform::raster {
namespace {

struct Job {
    Surface& target;
    u16* depths;
    const Outline& outline;
    const PlaneFitter& fitter;
    const Paint& paint;
};

template <bool DEPTH_TEST, class Shader, class Blender>
[[gnu::flatten]] void draw_spans(const Job& job, const Shader shader, const Blender blender) {
    const Plane depth_plane = job.fitter.fit([](const Vertex& v) { return double{v.z} * FARTHEST + 0.5; });
    const Keying keying = job.paint.texture ? job.paint.keying : Keying::OPAQUE;
    u16* const pixels = job.target.row(0);
    u16* const depths = job.depths;
    const int width = job.target.width();

    job.outline.for_each_span([&](const Span span) {
        const auto shade = shader.along(span);
        const Ramp depth_ramp = depth_plane.along(span);
        for (int x = block_start(span.left); x < span.right; x += BLOCK) {
            const int index = span.y * width + x;
            const Distances at(x, span);
            Lanes mask = columns_between(x, span.left, span.right);
            Lanes depth, old_depth;
            if constexpr (DEPTH_TEST) {
                depth = levels(depth_ramp, at, FARTHEST);
                old_depth = load(depths + index);
                mask &= mask_of(depth <= old_depth);
            }
            const Lanes source = shade(at);
            mask &= unkeyed(source, keying);
            if constexpr (DEPTH_TEST) store(depths + index, choose(mask, depth, old_depth));
            blend_block(blender, blender.prepare(source, mask), pixels + index);
        }
    });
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
    if (outline.empty()) return;

    const PlaneFitter fitter(corners, points);
    const Job job = {target, depths, outline, fitter, paint};
    const Layout layout(target.format());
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
