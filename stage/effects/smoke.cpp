// The effects that drift: smoke, flares and glowing puffs.
#include <span>

#include "core/data/random.h"
#include "render/display.h"
#include "render/queue.h"
#include "stage/effects/effect_kinds.h"
#include "stage/motion.h"
#include "stage/sizing.h"

namespace {

// Moves drifting effects and draws them larger and more transparent as their frame count rises. An
// update first checks whether the effect is over, then moves it, projects it and draws it; the
// order matters because drawing relies on the projected position and depth. With the 3D device a
// cloud is a stack of layered pictures, otherwise a single light mask. Smoke and glowing puffs
// share one pair of curves, while the others work out their size and transparency from the frame.
constexpr int PUFF_FRAMES = 10;
constexpr u8 PUFF_SIZE_CURVE[PUFF_FRAMES] = {20, 40, 65, 78, 88, 94, 100, 105, 107, 110};
constexpr u8 PUFF_TRANSPARENCY_CURVE[PUFF_FRAMES] = {5, 15, 30, 45, 52, 60, 75, 80, 80, 80};

constexpr double SMOKE_LAYERS[] = {1, 0.9, 0.8, 0.7, 0.6};
constexpr double FLARE_LAYERS[] = {1, 0.8, 0.6};
constexpr int GREY_DARK = 80, GREY_LIGHT = 100;

struct Puff {
    int size, transparency;
};

// The 3D device builds a cloud from several smoke pictures, picked anew each update so that it boils.
void draw_layers(SpriteId set, DrawKind kind, std::span<const double> layers, Puff puff) {
    // The layers shrink from one base: a puff of size 65 gives truncated(45.5) = 45 before the
    // depth scaling, and the last smoke layer is 0.6 of the result.
    const int base = depth_scale(truncated(puff.size * 0.7));
    s32 depth = draw_depth - 1;  // the largest lies in front
    for (const double share : layers) {
        draw_sprite({.sprite = set + random_below(8),
                     .kind = kind,
                     .depth = depth,
                     .scale = truncated(base * share),
                     .transparency = puff.transparency});
        depth = draw_depth;
    }
}

void draw_mask(int sprite, Puff puff, int grey) {
    draw_sprite({.sprite = sprite,
                 .kind = DRAW_LIGHT_MASK,
                 .scale = effect_scale(puff.size),
                 .transparency = puff.transparency,
                 .tint_colour = grey});
}

void draw_cloud(Puff puff, SpriteId set, int grey) {
    if (!draws_in_3d()) return draw_mask(SPRITE_PUFF, puff, grey);
    // Stacked layers need more transparency than a single mask: 15 becomes 9 + 50 = 59, and the
    // curve's last value, 80, would give 98 and is held at 95.
    draw_layers(set, DRAW_TRANSLUCENT, SMOKE_LAYERS,
                {puff.size, std::min(95, truncated(puff.transparency * 0.6) + 50)});
}

Puff drift_along_curves(Effect effect) {
    // The frame goes on counting past the table, since extra_life can outlast its ten entries;
    // from then on the last entry, size 110 and transparency 80, is held.
    const int frame = std::min<int>(effect.frame++, PUFF_FRAMES - 1);
    fine_move(effect.heading, effect.speed * FINE_UNITS);
    project_current_actor();
    return {PUFF_SIZE_CURVE[frame], PUFF_TRANSPARENCY_CURVE[frame]};
}

// Starts from 60 and reaches the cap of 100 at frame 20.
int layer_transparency(Effect effect) { return std::min(100, 2 * effect.frame + 60); }

}  // namespace

void update_smoke(Effect effect) {
    if (burnt_out(effect, effect.extra_life + 6)) return;
    const Puff puff = drift_along_curves(effect);
    if (effect.glow == GLOW_DARK_SMOKE) return draw_cloud(puff, SPRITE_DARK_SMOKE, GREY_DARK);
    if (effect.shade == SHADE_LIGHT_SMOKE) return draw_cloud(puff, SPRITE_LIGHT_SMOKE, GREY_LIGHT);
    draw_sprite({.sprite = SPRITE_ORB_ORANGE + effect.glow - effect.shade,
                 .kind = DRAW_TRANSLUCENT,
                 .scale = effect_scale(puff.size),
                 .transparency = puff.transparency});
}

void update_falling_smoke(Effect effect) {
    if (burnt_out(effect, 25)) return;
    // The frame doubles as the falling speed: counted from 0 it moves 1, 2, then 3 units down, 6
    // after three updates.
    cur.y += ++effect.frame;
    project_current_actor();
    draw_sprite({.sprite = SPRITE_PUFF + random_below(2),
                 .kind = DRAW_TRANSLUCENT,
                 .scale = effect_scale(2 * effect.frame + 80),
                 .transparency = 2 * effect.frame + 45});
}

void update_thrown_smoke(Effect effect) {
    // The speed is a signed number kept biased in a byte. It is lowered before it is used, so the
    // first move is 11, the twelfth is 0, and after that the smoke travels back against its
    // heading.
    if (effect.frame == 0) effect.thrown_speed = biased_byte(12);
    // No age limit applies here; reaching this height is what ends it.
    if (cur.y >= 200) return remove_self();
    ++effect.frame;
    move_along(effect.heading, unbiased_byte(--effect.thrown_speed));
    project_current_actor();
    const int size = 2 * effect.frame + 80;
    if (draws_in_3d()) {
        draw_layers(SPRITE_DARK_SMOKE, DRAW_TRANSLUCENT, SMOKE_LAYERS, {size, layer_transparency(effect)});
    } else {
        draw_mask(SPRITE_PUFF + random_below(2), {size, 2 * effect.frame + 30}, GREY_DARK);
    }
}

void update_flare(Effect effect) {
    if (burnt_out(effect, 20)) return;
    move_along(effect.heading, effect.speed);
    const int size = ++effect.frame * 10;
    project_current_actor();
    // Must follow the projection, whose result it tests. The flare is still drawn in this update.
    if (outside_screen(10)) remove_self();
    if (draws_in_3d()) {
        draw_layers(SPRITE_DARK_SMOKE, DRAW_ADDITIVE, FLARE_LAYERS, {size, layer_transparency(effect)});
    } else {
        draw_mask(SPRITE_PUFF, {size, 3 * effect.frame + 20}, GREY_LIGHT);
    }
}

void update_glow_puff(Effect effect) {
    // Burns out one update count sooner than update_smoke() for the same extra_life, 5 against 6,
    // though both follow the same curves.
    if (burnt_out(effect, effect.extra_life + 5)) return;
    const Puff puff = drift_along_curves(effect);
    draw_sprite({.sprite = SPRITE_ORB_ORANGE,
                 .kind = DRAW_ADDITIVE_HALF,
                 .scale = depth_scale(puff.size),
                 .transparency = puff.transparency});
}
