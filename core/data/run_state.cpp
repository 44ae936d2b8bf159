// What lasts for a whole game: scores, difficulty, the place in the stage order, the ship.
#include "core/data/run_state.h"

#include <algorithm>

#include "core/data/random.h"
#include "core/data/save_data.h"

// Keeps score and sets up difficulty and ship from the save record. Points are added unsigned, so
// that an overflow wraps round.
void add_score(s32 points) {
    scores[score_slot] = static_cast<s32>(static_cast<u32>(scores[score_slot]) + static_cast<u32>(points));
}

void update_high_score() {
    high_scores[score_slot] = std::max(high_scores[score_slot], static_cast<u32>(scores[score_slot]));
}

void roll_difficulty_rate() {
    // Game level 4 gives 100 to 109.
    difficulty_rate = static_cast<float>(game_level_rates[save_data.game_level] + random_below(10));
}

// At rate 50 a chance of 1000 succeeds on draws 0..499. The draw is taken even at rate 0.
bool difficulty_roll(int chance) { return difficulty_rate / 100.0 * chance > next_random(); }

int full_armour() { return save_data.ship == SHIP_AZID ? 1000 : 800; }

void equip_ship() {
    carried_armour = result_armour = full_armour();
    // Both enums share one order: SHIP_IZOD, 1, becomes WEAPON_HOMING_SHOT.
    ship_weapon = static_cast<ShipWeapon>(save_data.ship);
    ship_no_missiles = save_data.ship == SHIP_IZOD;
    ship_no_lockon = save_data.ship == SHIP_YF23J;
}
