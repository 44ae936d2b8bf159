// Queueing pixel particles, and where and in which colour each is shown.
#include "render/pixel_particles.h"

#include "render/pixel_layout.h"
#include "render/sprite_ids.h"
#include "render/transform.h"

namespace {

// Queues one entry for all the particles of an owner, and later turns that entry back into pixels.
// draw_pixel_particles stores only the owner, mode, place and progress; for_each_particle_pixel
// reads the shared pool when the entry is shown, so changes made to the particles in between are
// seen. The helpers work out place and colour at a given step, in 64 bits so that the products
// have room.
struct Progress {
    s64 step, steps;
};

u16 colour_on_the_way(const PixelParticle& particle, Progress way) {
    const auto mix = [way](u16 from, u16 to) {
        // Both shares are rounded down on their own: from 10 to 20 at step 1 of 4 gives 5 + 7 =
        // 12.
        return static_cast<u16>(to * way.step / way.steps + from * (way.steps - way.step) / way.steps);
    };
    const Channels from = LAYOUT_565.split(particle.colour_from), to = LAYOUT_565.split(particle.colour_to);
    return LAYOUT_565.join({mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)});
}

Vec2 toward_own_place(const PixelParticle& particle, Progress way) {
    const auto along = [way](s64 start, s64 end) {
        // The length of one step is cut to thousandths of a pixel before it is multiplied, unlike
        // in toward_owner. From 100 to 0 in 3 steps, the last step moves 33333 * 3 / 1000 = 99 and
        // ends at 1.
        return narrowed(start - (start - end) * 1000 / way.steps * way.step / 1000);
    };
    return {along(particle.start_x, particle.x), along(particle.start_y, particle.y)};
}

// The particle's place is an offset from the owner, mirrored in x and turned with it.
Vec2 toward_owner(const PixelParticle& particle, Vec2 owner, Turn turn, Progress way) {
    const auto along = [way](s64 start, s64 end) {
        // Multiplies before dividing, so the last step lands exactly on the target.
        return narrowed(start - (start - end) * way.step / way.steps);
    };
    s64 x = particle.x, y = particle.y;
    turn.apply(x, y);
    return {along(particle.start_x, owner.x - x), along(particle.start_y, owner.y + y)};
}

}  // namespace

void draw_pixel_particles(const ParticleRequest& request) {
    queue_quad_entry({.sprite_id = SPRITE_SCENE_PICTURE,
                      .kind = DRAW_PIXEL_PARTICLES,
                      .x = request.at.x,
                      .y = request.at.y,
                      .depth = request.depth,
                      .a = 100,
                      .b = 100,
                      .p1 = static_cast<u16>(request.angle),
                      .c0 = request.owner,
                      .c2 = request.mode,
                      .x3 = static_cast<u16>(request.steps),
                      .y3 = static_cast<u16>(request.step)});
}

void for_each_particle_pixel(const DrawEntry& entry, const std::function<void(Vec2 at, u16 colour)>& put) {
    const Progress way = {.step = entry.y3, .steps = entry.x3};
    // Only the first two modes divide by the step count, so this test relies on their coming first
    // in ParticleMode.
    if (way.steps == 0 && entry.c2 <= PARTICLE_LERP_ROTATED) return;
    const Turn turn = Turn::by_degrees(360 - entry.p1);
    for (const PixelParticle& particle : pixel_particles) {
        if (!particle.alive || particle.owner != entry.c0) continue;
        switch (entry.c2) {
            case PARTICLE_LERP: put(toward_own_place(particle, way), colour_on_the_way(particle, way)); break;
            case PARTICLE_LERP_ROTATED:
                put(toward_owner(particle, {entry.x, entry.y}, turn, way), colour_on_the_way(particle, way));
                break;
            // These last two modes use neither the entry's place nor its progress, and take the
            // particle's coordinates as screen positions.
            case PARTICLE_AT_START: put({particle.start_x, particle.start_y}, particle.colour_from); break;
            case PARTICLE_AT_XY: put({particle.x, particle.y}, particle.colour_to); break;
        }
    }
}
