// The flagship catches fire, and fights on at close quarters as a burning wreck.
#include "bosses/ocean/flagship.h"
#include "bosses/shots/fire.h"
#include "core/audio/sound.h"
#include "core/data/graphics_level.h"
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "render/sheets.h"
#include "stage/effects/effects.h"
#include "stage/motion.h"

namespace {

using enum Flagship::State;

// catch_fire() burns the ship for 30 updates and then calls become_wreck(), after which
// fight_as_wreck() takes over. The wreck hovers until a roll lets it choose an attack. Each attack
// is a script on the clock and returns to WRECK_HOVERING through hover_after(). Weapons already
// shot off change what can be chosen, and the flames on the hull go on through it all.
constexpr Station ADRIFT = {.sway = 50, .y = -60, .y_range = 40, .z = PLAYER_PLANE + 4};
constexpr Station HIGH = {.sway = 50, .y = -120, .y_range = -50, .z = PLAYER_PLANE};
constexpr Station LOW = {.sway = 50, .y = -60, .y_range = -50, .z = PLAYER_PLANE};

// The parts of the hull that burn, as scatter() takes them.
struct Section {
    Vec2 reach, divisor;
};
constexpr Section WINGS = {{100, 20}, {163, 819}};
constexpr Section BODY = {{50, 45}, {327, 546}};
constexpr Section KEEL = {{20, 20}, {819, 364}};

struct Blaze {
    EffectKind kind;
    int reach_z, divisor_z;
};

void set_alight(const Section& section, const Blaze& blaze, int flames = 1) {
    // A count of 0 lights nothing, which is what the keel gets in catch_fire() when
    // explosion_detail() is 1.
    for (int i = 0; i < flames; ++i) {
        spawn_flame({.kind = blaze.kind,
                     .at = scatter(cur.position(), {section.reach.x, section.reach.y, blaze.reach_z},
                                   {section.divisor.x, section.divisor.y, blaze.divisor_z})});
    }
}

void become_wreck(Flagship ship) {
    // Closes the change of form that hover() opened before the fire began.
    ship.end_change_of_form();
    for (const auto& [zone, flank] : {std::pair{ZONE_RIGHT_CANNON, RIGHT}, {ZONE_LEFT_CANNON, LEFT}}) {
        // A cannon lost in the first form stays lost. A surviving one gets a zone farther out,
        // with 12000 hp whatever damage it had taken.
        if (ship.has(zone)) spawn_hit_zone({.zone = zone, .offset = {150 * flank, 16, 0}, .hp = 12000});
    }
    // The sheets have to be swapped here, because fight() draws the wreck later in this same
    // update.
    swap_sheet(3, "IDB_SPR-B04");
    swap_sheet(6, "IDB_SPR-B05");
    boss_phase = BOSS_PHASE_SECOND_FORM;

    Steering steering{cur};
    steering.set_target({0, -40});
    steering.target_z = ADRIFT.z;
    ship.begin(WRECK_HOVERING);
}

void burn(Flagship ship) {
    // Flare bombs come with three flames on the wings; in the other states explosion_detail() sets
    // the number.
    set_alight(WINGS, {EFFECT_FLAME_BURST, 7, 6553},
               ship.state == WRECK_FLARE_BOMBS ? 3 : explosion_detail());
    for (const Section& section : {WINGS, BODY, KEEL}) {
        if (one_in(2)) set_alight(section, {EFFECT_FLAME_BURST, 7, 5461});
    }
}

// Fire stands in for each weapon that has been shot off.
void choose_attack(Flagship ship) {
    // With its weapons intact the cannons have 2 chances in 7 and the other five outcomes 1 each.
    // Losing the bay raises the flame curtain to 2 in 7; losing both cannons raises the flare
    // bombs to 3 in 7.
    switch (random_below(7)) {
        case 0: return begin(ship, WRECK_HOVERING, ADRIFT);
        case 3: return begin(ship, WRECK_FIRE_SPRAY, HIGH);
        case 1:
            if (ship.has(ZONE_MISSILE_BAY)) return begin(ship, WRECK_MISSILES, HIGH);
            [[fallthrough]];
        case 4: return begin(ship, WRECK_FLAME_CURTAIN, LOW);
        case 2:
        case 5:
            if (ship.has_a_cannon()) return begin(ship, WRECK_CANNONS, HIGH);
            [[fallthrough]];
        case 6: return begin(ship, WRECK_FLARE_BOMBS, LOW);
    }
}

void hover_after(Flagship ship, int duration) {
    // Attacks call this last, so one of 60 updates sees clocks 0 to 59. The test is for equality,
    // so the clock must go up by one at a time.
    if (++ship.clock == duration) begin(ship, WRECK_HOVERING, ADRIFT);
}

void fire_missiles(Flagship ship) {
    run_missile_salvos(ship);
    hover_after(ship, BAY_ATTACK_TIME);
}

void fire_cannons(Flagship ship) {
    run_cannons(ship, {150, 8}, 0);
    hover_after(ship, CANNON_ATTACK_TIME);
}

void spray_fire(Flagship ship) {
    if (ship.clock == 20) play_sound(SOUND_SLOT_FIRE, 0);
    // These 25 updates lie within the 15 to 49 in which hatch_of() shows the bay open.
    if (is_within(ship.clock, 20, 44)) {
        for (const Flank flank : {RIGHT, LEFT}) {
            spawn_fire_particle({.at = bay_muzzle(flank), .heading = bay_heading(flank), .life = 20});
            spawn_muzzle_flash({.kind = EFFECT_FIREBALL});
        }
    }
    hover_after(ship, BAY_ATTACK_TIME);
}

// The vents flicker for a while before and after they pour.
void drop_flame_curtain(Flagship ship) {
    // Worked out afresh each update, since the ship keeps moving while the curtain falls.
    const std::array vents = {muzzle(45, 35), muzzle(80, 35), muzzle(-45, 35), muzzle(-80, 35)};
    if (ship.clock == 10) play_sound(SOUND_SLOT_FIRE, 500);
    if (is_within(ship.clock, 20, 44)) {
        for (const Vec3 vent : vents) spawn_fire_particle({.at = vent, .heading = HEADING_DOWN, .life = 25});
    }
    if (is_within(ship.clock, 10, 54)) {
        for (const Vec3 vent : vents) spawn_flame({.kind = EFFECT_FLAME_BURST, .at = vent, .frame = 8});
    }
    hover_after(ship, 60);
}

void drop_flare_bombs(Flagship ship) {
    if (is_one_of(ship.clock, {10, 20, 30})) {
        play_sound(SOUND_SLOT_EXP, -500);
        // A draw of 0 lands at 0 / 163 - 100 = -100, and one of 16300 at 0. Drawing right and down
        // in separate statements fixes which random number goes to which.
        const s32 right = next_random() / WINGS.divisor.x - WINGS.reach.x;
        const s32 down = next_random() / WINGS.divisor.y - WINGS.reach.y;
        spawn_flare_bomb(muzzle(right, down), HEADING_DOWN, FLARE_SLOW);
    }
    hover_after(ship, 50);
}

}  // namespace

void catch_fire(Flagship ship) {
    // Sounds at clock 0, 4 and so on up to 28, eight times in all.
    if (ship.clock % 4 == 0) play_sound(SOUND_SLOT_EXP, -500);
    set_alight(WINGS, {EFFECT_FLAME_DRIFT, 5, 3276}, 3 * explosion_detail());
    set_alight(BODY, {EFFECT_FLAME_DRIFT, 5, 3276}, explosion_detail());
    set_alight(KEEL, {EFFECT_FLAME_DRIFT, 3, 5461}, explosion_detail() - 1);
    steer_flagship(ship);
    // become_wreck() zeroes the clock through begin(), so the wreck starts its hovering from 0.
    if (++ship.clock == 30) become_wreck(ship);
}

void fight_as_wreck(Flagship ship) {
    // The flames come before the choice of attack, so a new attack changes them from the next
    // update on.
    burn(ship);
    steer_flagship(ship);
    switch (ship.state) {
        case WRECK_HOVERING:
            if (difficulty_roll(1500)) choose_attack(ship);
            return;
        case WRECK_MISSILES: return fire_missiles(ship);
        case WRECK_CANNONS: return fire_cannons(ship);
        case WRECK_FIRE_SPRAY: return spray_fire(ship);
        case WRECK_FLAME_CURTAIN: return drop_flame_curtain(ship);
        case WRECK_FLARE_BOMBS: return drop_flare_bombs(ship);
    }
}
