// The pool of single pixels that the final boss builds its blades from, and bursts into.
#pragma once

#include <array>
#include <functional>

#include "core/data/maths.h"
#include "render/draw_list.h"

enum ParticleMode : u16 { PARTICLE_LERP, PARTICLE_LERP_ROTATED, PARTICLE_AT_START, PARTICLE_AT_XY };

struct PixelParticle {
    bool alive;
    u16 owner;                   // an actor's serial, or PARTICLE_OWNER_BURST
    u16 colour_from, colour_to;  // RGB565
    s32 start_x, start_y;        // on the screen
    s32 x, y;                    // a blade's: the offset from its centre; the burst's: on the screen
    s16 life;                    // this and the rest: the burst only
    s16 angle;                   // tenths of a degree
    s16 speed, fall;             // 32nds of a pixel
};

constexpr int PIXEL_PARTICLE_COUNT = 15000;
constexpr u16 PARTICLE_OWNER_BURST = 0;
using PixelParticlePool = std::array<PixelParticle, PIXEL_PARTICLE_COUNT>;
inline PixelParticlePool pixel_particles{};

// All of one owner's particles, `step` of `steps` along their way.
struct ParticleRequest {
    u16 owner;
    ParticleMode mode;
    Vec2 at;
    s32 depth;
    int angle = 0;  // degrees
    int step, steps;
};
void draw_pixel_particles(const ParticleRequest& request);

// Calls `put` with the screen position and RGB565 colour of each particle that a queued entry shows.
void for_each_particle_pixel(const DrawEntry& entry, const std::function<void(Vec2 at, u16 colour)>& put);
