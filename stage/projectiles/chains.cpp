// Beams and crawling flames.
#include "stage/projectiles/chains.h"

#include "core/actors/hits.h"
#include "core/data/random.h"
#include "render/camera.h"
#include "render/queue.h"
#include "stage/behaviours.h"
#include "stage/effects/effects.h"
#include "stage/effects/explosions.h"
#include "stage/motion.h"

namespace {

// Grows beams and flames link by link. On reaching its breeding age a live link spawns its
// successor through spawn_next_link, which hands on the length, ages and body; a curving link also
// picks a new heading, while a straight one keeps its own. A chain stops growing when a link is
// removed before it breeds, as at the edge of the screen or field. What the order does not carry
// goes straight into the spawn template beforehand.
constexpr int STEERED_LINKS = 18;

int wobbled(int heading) { return wrap_heading(heading + random_below(5) - 2); }

int next_heading(ChainLink link) {
    const int onward = wobbled(link.heading);
    if (link.mode == CHAIN_FREE || link.generation >= STEERED_LINKS) return onward;
    const bool lightning = link.mode == CHAIN_LIGHTNING;
    // Lightning turns at random from links 0, 3 and 6 and aims from those between. The other modes
    // run on from links 0 to 3, turn at random from 4, aim from 5, then repeat.
    if (lightning ? link.generation % 3 == 0 : link.generation % 6 == 4) return random_heading();
    if (lightning || link.generation % 6 == 5) {
        return wobbled(aim_heading({unbiased(link.target_x), unbiased(link.target_y)}));
    }
    return onward;
}

void extend_curve(ChainLink link) {
    const int heading = next_heading(link);
    ChainLink next{spawn};
    next.generation = link.mode == CHAIN_FREE ? 0 : link.generation + 1;
    // Link 17 removes itself here instead of breeding, so links 0 to 17 make up the 18.
    if (link.mode == CHAIN_SHORT && next.generation == STEERED_LINKS) remove_self();
    if (!cur_alive) return;
    // These must be in the template before spawn_next_link, whose order takes mode and target from
    // there by default.
    next.mode = link.mode;
    next.target_x = link.target_x;
    next.target_y = link.target_y;
    next.haloed = link.haloed;
    // A link is placed at the joint and first moves half its length on: with length 18, 9 units
    // out, and the next joint lies 9 further.
    spawn_next_link(link, cur.position() + step_along(link.heading, link.length / 2.0), heading);
}

void extend_beam(ChainLink link, Vec3 fine_step) {
    ChainLink{spawn}.beam_look = link.beam_look;
    // Adds up in fine units before dividing, so the fraction in the position counts towards the
    // next joint.
    const Vec3 at = {(cur.fine_x + fine_step.x) / FINE_UNITS, (cur.fine_y + fine_step.y) / FINE_UNITS, cur.z};
    spawn_next_link(link, at, link.heading);
}

void draw_link(SpriteId sprite, int angle, int transparency = 0) {
    project_current_actor();
    draw_sprite({.sprite = sprite,
                 .kind = transparency == 0 ? DRAW_ROTATED : DRAW_ROTATED_TRANSLUCENT,
                 .depth = draw_depth + 1,
                 .transparency = transparency,
                 .angle = angle});
}

void draw_beam(ChainLink link) {
    switch (link.beam_look) {
        case BEAM_SOLID: return draw_link(SPRITE_BEAM_LINK, bolt_angle(link.heading));
        case BEAM_TRANSLUCENT: return draw_link(SPRITE_BEAM_LINK, bolt_angle(link.heading), 30);
        case BEAM_HALO: return draw_link(SPRITE_BOLT_HALO, bolt_angle(link.heading));
        case BEAM_UPRIGHT: return draw_link(SPRITE_UPRIGHT_LINK_ALT, heading_angle(link.heading));
        default: return draw_link(SPRITE_UPRIGHT_LINK, heading_angle(link.heading));
    }
}

}  // namespace

void update_chain_bullet() {
    if (!survives_hits(0)) {
        spawn_fireball({.frame = 3});
        spawn_fireball({.at = point_in_small_burst(), .frame = 3});
        return remove_self();
    }
    const ChainLink link{cur};
    if (link.age == 0) {
        move_along(link.heading, link.length / 2.0);
        project_current_actor();
        if (outside_screen(20)) remove_self();
    }
    if (link.age == link.breeding_age) extend_curve(link);
    // The age is compared before it rises, so a final age of 1 gives two updates. Breeding must
    // not come later than the final age, or the chain ends with this link.
    if (link.age++ == link.final_age) remove_self();

    project_current_actor();
    draw_sprite({.sprite = link.mode != CHAIN_FREE && link.haloed ? SPRITE_BOLT_HALO : SPRITE_FLAME_LINK,
                 .kind = DRAW_ROTATED_ADDITIVE,
                 .transparency = random_flicker(),
                 .angle = bolt_angle(link.heading)});
}

void update_straight_chain_bullet() {
    if (!survives_hits(0)) {
        spawn_fireball({.frame = 4});
        return remove_self();
    }
    const ChainLink link{cur};
    if (link.beam_look == BEAM_HALO) draw_link(SPRITE_BOLT_HALO, bolt_angle(link.heading), 30);
    const Vec3 fine_step = step_along(link.heading, link.length * FINE_UNITS / 2);
    if (link.age == 0) {
        fine_move_by(fine_step);
        if (outside_field(170, 128)) remove_self();
    }
    if (link.age == link.breeding_age && cur_alive) extend_beam(link, fine_step);
    if (link.age++ == link.final_age) return remove_self();
    draw_beam(link);
}

void spawn_chain(const ChainOrder& order) {
    prepare_actor(order.type, order.at, order.body);
    ChainLink link{spawn};
    link.heading = order.heading;
    link.length = order.length;
    // Template registers outlast a spawn, so without this the link could start at an age that
    // skips its first move and its breeding.
    link.age = 0;
    link.breeding_age = order.breeding_age;
    link.final_age = order.final_age;
    link.mode = order.mode;
    link.target_x = biased(order.target.x);
    link.target_y = biased(order.target.y);
    spawn_actor();
}

void spawn_next_link(ChainLink link, Vec3 at, int heading) {
    spawn_chain({.type = cur.type,
                 .at = at,
                 .heading = heading,
                 .length = link.length,
                 .breeding_age = link.breeding_age,
                 .final_age = link.final_age,
                 .body = own_body()});
}
