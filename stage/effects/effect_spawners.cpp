// How to spawn each kind of effect.
#include "core/actors/collision.h"
#include "core/data/random.h"
#include "stage/effects/effects.h"
#include "stage/motion.h"

namespace {

// No fireball reads these three, but whatever is spawned next inherits them.
Effect prepare_burst(EffectKind kind, Vec3 at) {
    Effect effect = prepare_effect(kind, at);
    // spawn_fireball and spawn_flame keep the template's flags, whereas a burst starts with none.
    spawn.flags = 0;
    effect.size = 50;
    effect.frame_step = 1;
    effect.drift = biased_byte(1);
    return effect;
}

}  // namespace

// The returned Effect refers to the template itself, so what a caller writes through it must be
// written before spawn_actor.
Effect prepare_effect(EffectKind kind, Vec3 at, int frame) {
    Effect effect{spawn};
    spawn.type = ACTOR_EFFECT;
    spawn.collision_class = CLASS_NONE;
    spawn.set_position(at);
    effect.kind = kind;
    effect.frame = frame;
    return effect;
}

void spawn_fireball(const FireballOrder& order) {
    prepare_effect(EFFECT_FIREBALL, order.at, order.frame).glow = order.glow;
    spawn_actor();
}

void spawn_muzzle_flash(const FlashOrder& order) {
    const auto kind = static_cast<EffectKind>(order.kind);
    // Here x and y are still those of the shot, read before prepare_effect writes the position
    // back.
    prepare_effect(kind, {spawn.x, spawn.y, order.z}, order.frame).glow = order.glow;
    spawn.flags = order.flags;
    spawn_actor();
}

void spawn_flame(const FlameOrder& order) {
    Effect flame = prepare_effect(order.kind, order.at, order.frame);
    flame.size = order.size;
    flame.frame_step = order.frame_step;
    // The register is unsigned, so a signed drift such as -2 is stored biased, and the flame's
    // update undoes that.
    flame.drift = biased_byte(order.drift);
    spawn_actor();
}

void spawn_smoke(const SmokeOrder& order) {
    Effect smoke = prepare_effect(order.kind, order.at);
    smoke.heading = order.heading;
    smoke.speed = order.speed;
    smoke.glow = order.glow;
    smoke.shade = order.shade;
    smoke.extra_life = order.extra_life;
    spawn_actor();
}

void spawn_burst_fireball(Vec3 at, int frame) {
    prepare_burst(EFFECT_FIREBALL, at).frame = frame;
    spawn_actor();
}

// Glow is not set here, though the debris is drawn with it, so it comes from the template.
void spawn_burning_debris(EffectKind kind, Vec3 at, int slowest, int spread) {
    Effect debris = prepare_burst(kind, at);
    debris.fall = 0;
    debris.throw_speed = slowest + random_below(spread);
    debris.yaw = random_below(FINE_HEADING_COUNT);
    debris.pitch = random_below(FINE_HEADING_COUNT);
    spawn_actor();
}

void spawn_blast(const BlastOrder& order) {
    Effect blast = prepare_burst(order.kind, order.at);
    // run_blast counts down before it tests, so 1 goes off in the first update, while 0 would wrap
    // to 255 and wait until the 256th.
    blast.delay = order.delay;
    blast.glow = order.glow;
    spawn.set_half_sizes(order.half);
    spawn.power = order.power;
    spawn.hp = 0;
    spawn_actor();
}
