// The effects that burn: fireballs, flames, blasts and flying debris.
#include <span>

#include "core/actors/collision.h"
#include "core/data/scene.h"
#include "render/queue.h"
#include "stage/effects/effect_kinds.h"
#include "stage/motion.h"
#include "stage/sizing.h"

namespace {

// Moves and draws the effects that burn, one update per call. Each stops once burnt_out has
// removed it; otherwise it advances its frame and draws through draw_fire, and blasts first wait
// out a delay. Fireballs, blasts and debris take their size from a curve indexed by the frame, so
// the check against the end must come before the lookup.
constexpr u8 FIREBALL_SIZE_CURVE[] = {35,  55, 85, 110, 120, 125, 128, 120, 115,
                                      105, 95, 80, 63,  45,  21,  12,  5};
constexpr u8 ENEMY_BLAST_SIZE_CURVE[] = {35, 55, 85, 120, 125, 120, 115, 105, 95, 80, 63, 45, 21, 7};

void draw_fire(int sprite, int scale, int transparency) {
    project_current_actor();
    draw_sprite({.sprite = sprite, .kind = DRAW_ADDITIVE, .scale = scale, .transparency = transparency});
}

void draw_next_fireball(Effect effect, int transparency) {
    const int size = FIREBALL_SIZE_CURVE[effect.frame++];
    draw_fire(SPRITE_ORB_ORANGE + effect.glow, effect_scale(size), transparency);
}

void run_blast(Effect blast, u16 collision_class, std::span<const u8> sizes) {
    if (--blast.delay != 0) return;
    // Back to 1, so that the next update's decrement reaches 0 again and the blast keeps running.
    // A delay of 3 lets two updates pass and starts in the third.
    blast.delay = 1;
    cur.collision_class = collision_class;
    if (burnt_out(blast, std::ssize(sizes))) return;
    draw_fire(SPRITE_ORB_ORANGE + blast.glow, 2 * effect_scale(sizes[blast.frame++]), 60);
}

// Everything falls down the screen; over the ocean also away, and faster beside the tower.
Vec3 gravity(int fall) {
    return {0, fall * (stage_number == STAGE_TOWER ? 760 : 660), stage_number == STAGE_OCEAN ? fall * 50 : 0};
}

}  // namespace

void update_fireball(Effect effect) {
    // Ending at 15 leaves the last two of the curve's 17 sizes to update_blast and the debris.
    if (!burnt_out(effect, 15)) draw_next_fireball(effect, 70);
}

void update_flame_drift(Effect effect) {
    if (burnt_out(effect, 24)) return;
    effect.frame += effect.frame_step;
    // A drift of -2 gives -1.33, truncated to -1; as the drift grows, the rise turns into a fall.
    cur.y += truncated(unbiased_byte(effect.drift++) / 3.0 * 2);
    draw_fire(SPRITE_EXPLOSION + truncated(effect.frame / 3.3 * 2), effect_scale(effect.size), 70);
}

void update_flame_burst(Effect effect) {
    if (burnt_out(effect, 15)) return;
    effect.frame += effect.frame_step;
    cur.y += unbiased_byte(effect.drift++);
    if (cur.z > focal_length) --cur.z;
    draw_fire(SPRITE_EXPLOSION + effect.frame, effect_scale(effect.size), 70);
}

void update_blast(Effect effect) { run_blast(effect, CLASS_BLAST, FIREBALL_SIZE_CURVE); }

void update_enemy_blast(Effect effect) { run_blast(effect, CLASS_ENEMY, ENEMY_BLAST_SIZE_CURVE); }

void update_burning_debris(Effect effect) {
    if (burnt_out(effect, std::ssize(FIREBALL_SIZE_CURVE))) return;
    constexpr int SPEED_UNIT = 680;  // thousandths
    fine_move_3d(effect.yaw, effect.pitch, effect.throw_speed * SPEED_UNIT, gravity(effect.fall));
    project_current_actor();
    if (outside_screen(10) || cur.z <= focal_length) remove_self();
    // The test against zero keeps the unsigned speed from wrapping.
    if (effect.throw_speed > 0 && odd_update()) --effect.throw_speed;
    ++effect.fall;

    const bool short_trail = effect.kind == EFFECT_BURNING_DEBRIS_SHORT;
    // A trail fireball that starts at frame 10 is drawn 5 times, one that starts at 5 is drawn 10
    // times.
    spawn_burst_fireball(cur.position(), short_trail ? 10 : 5);
    // Drawing also advances the frame, which is what ages the debris.
    draw_next_fireball(effect, short_trail ? 80 : 70);
}
