// The flagship's entry, its look and its death.
#include "bosses/ocean/flagship.h"

#include "bosses/behaviours.h"
#include "bosses/wreckage.h"
#include "core/data/random.h"
#include "render/queue.h"
#include "stage/boss_entries.h"
#include "stage/motion.h"

namespace {

using enum Flagship::State;

// Each update counts the hits and then fights, breaks up or sinks. fight() picks the code for the
// ship's form by the order of the state numbers, with CATCHING_FIRE between the two forms, and
// draws the ship afterwards. The state also chooses the pictures, even while the ship is dying.
// begin() and steer_flagship() serve both forms: one sets a target, the other flies the ship
// toward it update by update.
constexpr s32 HULL_Y = 48, BAY_Y = 108;
constexpr s32 HALF_HULL_X = 119;  // the wreck is two sprites wide

// These values are added to a sprite number, so their order and their start at 0 matter.
enum Hatch { HATCH_SHUT, HATCH_AJAR, HATCH_OPEN };

struct Look {
    bool clear = false;  // or else it shimmers in the distance
    Hatch hatch = HATCH_SHUT;
};

Hatch hatch_of(Flagship ship) {
    if (!is_one_of(ship.state, {MISSILES, WRECK_MISSILES, WRECK_FIRE_SPRAY})) return HATCH_SHUT;
    // The ranges nest, so the narrower is tested first: ajar from 10 to 14, open from 15 to 49,
    // ajar again from 50 to 54.
    if (is_within(ship.clock, 15, 49)) return HATCH_OPEN;
    return is_within(ship.clock, 10, 54) ? HATCH_AJAR : HATCH_SHUT;
}

bool is_clear_in(int state) {
    if (state == Flagship::CATCHING_FIRE) return true;
    return is_one_of(state, {CLOSING_IN, MISSILES, CANNONS}) && cur.z <= PLAYER_PLANE + 12;
}

void draw_piece(int sprite, DrawKind kind = DRAW_KEYED) {
    draw_sprite({.sprite = sprite, .kind = kind, .transparency = 50});
}

void draw_whole(Look look) {
    const DrawKind kind = look.clear ? DRAW_KEYED : DRAW_HEAT_HAZE;
    // Each projection places the piece drawn after it, so every draw_piece() must follow its own.
    project_view_point(offset_by(0, HULL_Y));
    draw_piece(look.clear ? SPRITE_FLAGSHIP_NEAR : SPRITE_FLAGSHIP_FAR, kind);
    project_view_point(offset_by(0, BAY_Y));
    draw_piece((look.clear ? SPRITE_FLAGSHIP_NEAR_BAY : SPRITE_FLAGSHIP_FAR_BAY) + int{look.hatch}, kind);
}

void draw_wreck(Look look) {
    project_view_point(offset_by(-HALF_HULL_X, HULL_Y));
    draw_piece(SPRITE_FLAGSHIP_BURNT_LEFT);
    // A dying wreck has its halves projected separately. Otherwise the right one is shifted by
    // 2.38 times the scale, twice HALF_HULL_X over 100, or by 2.39 up close.
    if (cur.dying()) {
        project_view_point(offset_by(HALF_HULL_X, HULL_Y));
    } else {
        // Placed by the left half's width on the screen, so that rounding opens no seam.
        draw_x += draw_scale_x * (cur.z < PLAYER_PLANE + 8 ? 239 : 238) / 100;
    }
    draw_piece(SPRITE_FLAGSHIP_BURNT_RIGHT);
    project_view_point(offset_by(0, BAY_Y));
    draw_piece(SPRITE_FLAGSHIP_NEAR_BAY + int{look.hatch});
}

void draw(Flagship ship, Look look = {}) {
    ship.state < Flagship::WRECK_HOVERING ? draw_whole(look) : draw_wreck(look);
}

void fight(Flagship ship) {
    // Both are read first, as the fight may change the state and zero the clock. draw() looks at
    // the new state, so the wreck shows in the very update in which become_wreck() runs.
    const int state = ship.state;
    const Hatch hatch = hatch_of(ship);
    if (state < Flagship::CATCHING_FIRE) {
        fight_whole(ship);
    } else if (state == Flagship::CATCHING_FIRE) {
        catch_fire(ship);
    } else {
        fight_as_wreck(ship);
    }
    draw(ship, {.clear = is_clear_in(state), .hatch = hatch});
}

void break_up(Flagship ship) {
    boss_debris_burst();
    draw(ship);
}

void sink(Flagship ship) {
    constexpr int LAST_BLAST = 76;
    const int clock = ++Death{cur}.clock;
    if (clock <= LAST_BLAST) {
        cur.y += ship.sink_speed++ / 4;
        cur.z += ship.recede_speed++ / 5;
        break_up(ship);
    }
    // At 76 the ship is drawn for the last time and then blown up. From 77 to 180 nothing more
    // happens here, which leaves a pause before the fight ends.
    if (clock == LAST_BLAST) {
        last_blast();
        spawn_end_ring({.radius = 400, .style = RING_RIMMED});
    }
    if (clock > 180) end_boss_fight();
}

}  // namespace

void begin(Flagship ship, Flagship::State state, const Station& station) {
    ship.begin(state);
    Steering steering{cur};
    // A sway of 60 gives -60 to 59 before biased().
    if (station.sway != 0) steering.target_x = biased(random_below(2 * station.sway) - station.sway);
    // With y = -110, a range of 90 gives -110 to -21; with y = -120, a range of -50 gives -120 to
    // -169.
    const int shift = random_below(std::abs(station.y_range));
    steering.target_y = biased(station.y + (station.y_range < 0 ? -shift : shift));
    steering.target_z = station.z;
}

void steer_flagship(Flagship ship) {
    switch (ship.state) {
        case ENTERING: return steer_velocity_words({4, 9, 5}, 2);
        case HOVERING: return steer_velocity_words({5, 7, 7}, 3);
        default: return steer_velocity_words({5, 5, 7}, 3);
    }
}

void spawn_stage1_boss() {
    prepare_actor(ACTOR_STAGE1_BOSS, {0, -340, focal_length + 272}, enemy_body({50, 25, 5}, 200, 28000));
    Steering steering{spawn};
    steering.set_speed({-10, 10, 5});
    steering.set_target({0, -40});
    // The same depth as FAR_OFF. enter() goes over to HOVERING without a Station, so this target
    // holds until the ship first picks another.
    steering.target_z = PLAYER_PLANE + 60;
    spawn_root_actor();
}

void update_stage1_boss() {
    const Flagship ship{{cur}};
    time_out_at(170);
    switch (take_hits(25000)) {
        case Fate::ALIVE: return fight(ship);
        case Fate::KILLED: return break_up(ship);
        case Fate::DYING: return sink(ship);
    }
}
