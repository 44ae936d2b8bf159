// The pilot that plays to win. It looks at the actor table, and answers only with keys.
#include "tools/playtest/bot/bot.h"

#include "core/data/run_state.h"
#include "core/data/scene.h"
#include "core/data/stage_state.h"
#include "core/input/input.h"
#include "tools/playtest/bot/dangers.h"

namespace {

// The peril at which it rolls. A roll ends with a helpless moment, which only a boss is likely to punish.
constexpr float NERVE = 3, NERVE_AT_BOSS = 25;

constexpr int TRIGGER_PATIENCE = 30;  // updates; a gun that is let go must warm up again
constexpr int HEAT_TO_LET_GO = 120;
// Enough for the second of the four blasts. A boss suffers most from a run of the first.
constexpr int LOCK_LEVEL_TO_FIRE = 40;

float pace_of_ship(bool second_button) {
    if (!ship_no_lockon) return 5.5f;
    return second_button ? 5 : 7;
}

// Letting go too early would be a roll, so a charge that is begun is seen through.
bool keeps_charging(PlayerShip ship, const Quarry& quarry, const Route& route, bool faces_heavy) {
    if (ship.hold == 0) return quarry.for_lock && route.updates_to_hit > HORIZON;
    if (ship.hold <= HOLD_LOCKS_ON) return true;
    const bool ripe = lock_on_active && (faces_heavy || ship.lock_level >= LOCK_LEVEL_TO_FIRE);
    return (quarry.for_lock || lock_on_active) && !ripe && route.updates_to_hit > HORIZON / 2;
}

// A whole squadron downed, and nothing else in the sky.
bool has_earned_victory_roll(const Quarry& quarry) {
    constexpr int SQUADRON_BONUS = 600, JUST_PAID = 16;  // points; updates still to be shown
    return bonus_value >= SQUADRON_BONUS && bonus_display_ticks > JUST_PAID && quarry.for_gun.empty();
}

}  // namespace

u16 Bot::fly() {
    if (!first_of_pair()) return held_;
    const Actor* stored = find_actor(player_slot, player_serial);
    if (!stored || stored->dying()) return held_ = 0;
    Actor ship = *stored;
    return held_ = decide({ship});
}

u16 Bot::decide(PlayerShip ship) {
    const std::vector<Contact> contacts = radar_.sweep(ship.self);
    if (ship.mode != MODE_CONTROL) return held_ & INPUT_A;

    const Quarry quarry = choose_quarry(contacts, ship.self);
    const bool faces_heavy =
        std::ranges::any_of(contacts, [](const Contact& c) { return is_heavy(*c.actor); });
    const bool steady = ship_no_lockon && faces_heavy;  // the third ship's second button gathers its fire
    chart_.centre_on(ship.self, pace_of_ship(steady));
    mark_dangers(chart_, contacts, ship.self);
    mark_firing_positions(chart_, quarry, !ship_no_lockon && ship.hold >= HOLD_STOPS_FIRE);
    const Route route = navigator_.plot(chart_, held_ & INPUT_DIRECTIONS, ship.shield);

    const u16 trigger = holds_trigger(ship, quarry) ? INPUT_A : 0;
    if (ship_no_lockon) return route.stick | trigger | (steady ? INPUT_B : 0);

    // A roll is a tap: the button goes down in one update, and up in the next.
    const bool tapped = ship.hold > 0 && ship.hold < HOLD_LOCKS_ON;
    const bool rolls = route.peril > (faces_heavy ? NERVE_AT_BOSS : NERVE) || has_earned_victory_roll(quarry);
    if (rolls && tapped) return Navigator::stick_for_roll(chart_) | trigger;
    const bool second_button = rolls ? ship.hold == 0 : keeps_charging(ship, quarry, route, faces_heavy);
    return route.stick | trigger | (second_button ? INPUT_B : 0);
}

// Letting go for a moment cools the gun. That also resets the missiles' clock, so it is done as they leave.
bool Bot::holds_trigger(PlayerShip ship, const Quarry& quarry) {
    updates_without_quarry_ = quarry.for_gun.empty() ? updates_without_quarry_ + 1 : 0;
    const bool must_cool = ship.heat >= HEAT_TO_LET_GO && ship.missile_clock == 0;
    return updates_without_quarry_ < TRIGGER_PATIENCE && !must_cool;
}
