// Fire, smoke and blasts: the registers of ACTOR_EFFECT, and how to spawn each kind.
//
// A spawner writes what its order holds and resets nothing. A field that defaults to the spawn template
// keeps, when left out, whatever an earlier spawn of this update put there.
#pragma once

#include "core/actors/actors.h"

enum EffectKind : u8 {
    EFFECT_FIREBALL = 0,
    EFFECT_FLAME_DRIFT = 1,
    EFFECT_SMOKE = 2,
    EFFECT_FALLING_SMOKE = 3,
    EFFECT_THROWN_SMOKE = 4,
    EFFECT_BLAST = 5,
    EFFECT_FLAME_BURST = 6,
    EFFECT_BURNING_DEBRIS = 7,
    EFFECT_BURNING_DEBRIS_SHORT = 8,
    EFFECT_FLARE = 9,
    EFFECT_ENEMY_BLAST = 10,
    EFFECT_GLOW_PUFF = 12,
    EFFECT_SHOCKWAVE_RING = 16,
};

// Which of the four orbs an effect shows.
enum Glow : u8 { GLOW_ORANGE, GLOW_RED, GLOW_GREEN, GLOW_PALE };

// Smoke reads its look from the glow and from `shade`: green means dark smoke; failing that, this shade
// means light smoke; otherwise it is the orb `glow` - `shade`.
constexpr u8 GLOW_DARK_SMOKE = GLOW_GREEN;
constexpr u8 SHADE_LIGHT_SMOKE = 2;

// The kinds share registers, so some have several names.
struct Effect {
    Actor& self;
    u8& kind = self.b7;
    u8& frame = self.b0;
    u8& glow = self.b4;

    // Flames.
    u8& size = self.b1;
    u8& frame_step = self.b2;
    u8& drift = self.b3;  // downward; biased

    // Smoke, flares and puffs.
    u8& thrown_speed = self.b1;  // biased
    u8& heading = self.b2;
    u8& speed = self.b3;
    u8& shade = self.b6;
    s32& extra_life = self.d0;

    // Blasts.
    u8& delay = self.b6;

    // Burning debris.
    u8& yaw = self.b5;
    u8& pitch = self.b6;
    u16& throw_speed = self.w0;
    u16& fall = self.w1;
};

// Makes the template a harmless effect, without spawning it.
Effect prepare_effect(EffectKind kind, Vec3 at, int frame = 0);

struct FireballOrder {
    Vec3 at = cur.position();
    int frame = 0;  // a later start makes it shorter
    int glow = Effect{spawn}.glow;
};
void spawn_fireball(const FireballOrder& order);

// Follows a shot, out of the shot's own template.
struct FlashOrder {
    int flags = spawn.flags;
    s32 z = spawn.z;
    int frame = 4;
    int glow = Effect{spawn}.glow;
    int kind = Effect{spawn}.kind;  // a fireball, unless another effect came first
};
void spawn_muzzle_flash(const FlashOrder& order = {});

struct FlameOrder {
    EffectKind kind = EFFECT_FLAME_DRIFT;  // or EFFECT_FLAME_BURST
    Vec3 at = cur.position();
    int frame = 0;
    int size = 100;
    int frame_step = 1;
    int drift = -2;  // down the screen; it grows by one each update
};
void spawn_flame(const FlameOrder& order);

struct SmokeOrder {
    EffectKind kind = EFFECT_SMOKE;  // or EFFECT_FLARE, EFFECT_GLOW_PUFF, EFFECT_THROWN_SMOKE
    Vec3 at = cur.position();
    int heading = Effect{spawn}.heading;
    int speed = Effect{spawn}.speed;
    int glow = Effect{spawn}.glow;
    int shade = Effect{spawn}.shade;
    s32 extra_life = Effect{spawn}.extra_life;
};
void spawn_smoke(const SmokeOrder& order);

// One fireball of an explosion, or of a trail.
void spawn_burst_fireball(Vec3 at, int frame = 0);

// Draws its speed, `slowest` + 0..`spread` - 1, then its yaw, then its pitch.
void spawn_burning_debris(EffectKind kind, Vec3 at, int slowest, int spread);

struct BlastOrder {
    EffectKind kind;  // EFFECT_BLAST hurts enemies, EFFECT_ENEMY_BLAST the player
    Vec3 at;
    int delay;  // it goes off in this update of its life, from 1
    int glow = Effect{spawn}.glow;
    Vec3 half;
    int power;
};
void spawn_blast(const BlastOrder& order);

struct Shockwave {
    static constexpr u16 SINGLE = 256;

    Actor& self;
    u16& end_radius = self.w0;
    u16& acceleration = self.w1;
    u16& colour = self.w2;      // RGB565
    u16& style = self.w3;       // SINGLE leaves the rim out
    u16& rim_colour = self.w4;  // RGB565
    s32& radius = self.d0;
    s32& hollow = self.d1;  // the ring is gone when this reaches end_radius
    s32& growth = self.d2;
};
