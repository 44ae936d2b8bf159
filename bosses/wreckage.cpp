// How bosses and their parts blow up.
#include "bosses/wreckage.h"

#include "bosses/boss.h"
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "core/data/scene.h"
#include "core/input/force_feedback.h"
#include "render/overlays.h"
#include "stage/effects/effects.h"
#include "stage/effects/explosions.h"
#include "stage/motion.h"
#include "stage/projectiles/chains.h"

namespace {

// Builds blasts in layers, the larger calls adding debris and flames to the smaller ones, with the
// pieces scattered about the current actor. Nothing here decides when a blast is due: the caller
// does, usually by its death clock. Flashes share one overlay, and the end ring is a separate
// effect that is spawned as a point with its final radius set.
void throw_burning_debris(int pieces) {
    for (int i = 0; i < pieces; ++i) {
        const Vec3 at = scatter(cur.position(), {12, 12, 8}, {1365, 1365, 2048});
        spawn_burning_debris(EFFECT_BURNING_DEBRIS, at, 15, 10);
    }
}

// The offset falls from 95 to 1 over 48 ticks and then starts again; at tick 10 it is 75. It
// follows the scene's clock, not the moment of the blast.
Overlay white_flash(OverlayType type = OVERLAY_FLASH) {
    return {.type = type, .depth = -10, .dim = 90, .offset = 95 - 2 * (scene_tick % 48)};
}

}  // namespace

void part_burst() {
    rumble();
    spawn_explosion();
    throw_burning_debris(7);
}

// The current actor must be dying, because its registers are read as a Death.
void boss_debris_burst(int flame_length) {
    if (Death{cur}.clock % 2 == 1) play_sound(SOUND_SLOT_EXP, 0);
    throw_boss_debris(flame_length);
}

void throw_fireballs() {
    rumble();
    for (int i = 0; i < 2; ++i)
        spawn_burst_fireball(scatter(cur.position(), {16, 16, 8}, {1024, 1024, 2048}));
}

void throw_fire_and_debris() {
    throw_fireballs();
    throw_burning_debris(3);
}

void throw_boss_debris(int flame_length) {
    throw_fire_and_debris();
    for (int i = 0; i < 2; ++i) spawn_crawling_flame(flame_length);
}

// Size and power come from whatever the spawn template holds at the time, so they depend on what
// was spawned before. Having no collision class is what keeps the flame harmless.
void spawn_crawling_flame(int length) {
    spawn_chain({.at = cur.position(),
                 .heading = next_random() / 520,
                 .length = length,
                 .final_age = 2,
                 .mode = CHAIN_FREE,
                 .body = {spawn.half_sizes(), CLASS_NONE, spawn.power, 0}});
}

void boss_white_flash() { draw_haze(white_flash()); }

void boss_faint_flash() { draw_haze(white_flash(OVERLAY_FAINT_FLASH)); }

void boss_white_flash_in_software() { draw_screen_filter(white_flash()); }

void play_great_blast() {
    play_sound(SOUND_SLOT_EXP, 2000);
    play_sound(SOUND_SLOT_OUT, 1000);
}

void last_blast(void (*flash)()) {
    stop_sound(SOUND_SLOT_MUSIC);
    play_great_blast();
    flash();
}

void spawn_end_ring(const EndRingOrder& order) {
    prepare_effect(EFFECT_SHOCKWAVE_RING, order.at);
    spawn.power = 125;
    spawn.hp = 0;
    Shockwave ring{spawn};
    ring.radius = ring.hollow = ring.growth = 0;
    ring.end_radius = order.radius;
    ring.acceleration = 2;
    ring.colour = order.colour;
    ring.style = order.style == RING_PLAIN ? Shockwave::SINGLE : 0;
    // A plain ring leaves this register as the template had it.
    if (order.style == RING_RIMMED) ring.rim_colour = order.rim_colour;
    spawn_actor();
}
