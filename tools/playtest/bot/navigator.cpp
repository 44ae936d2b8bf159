// Finds the cheapest way through a chart.
#include "tools/playtest/bot/navigator.h"

#include "core/input/input.h"

namespace {

// Plans a way by working backward. From the horizon to the present, plot() stores what the rest of
// the way costs from each reachable cell, for every position of the stick; then it walks forward
// from the ship's cell along the cheapest choices to fill in the route. stick_for_roll() uses none
// of those costs, and compares landing places on the chart alone. Both need a chart that is
// already centred and marked.
constexpr float STICK_MOVE = 1.5f;  // the price of each change
constexpr float TRAVEL = 0.12f;     // and of each update in motion, so that it rests when it may
constexpr float DISCOUNT = 0.93f;   // what is later is less certain
constexpr int PERIL_UPDATES = 5;
constexpr float ROLL_LENGTH = 65;
constexpr Point STATION = {0, 55};  // with room to give way on every side

struct Stick {
    u16 bits;
    Cell step;
};
// The stick at rest must stay first, for plot() spares index 0 the price of travel.
constexpr std::array<Stick, 9> STICKS = {{
    {0, {0, 0}},
    {INPUT_LEFT, {-1, 0}},
    {INPUT_RIGHT, {1, 0}},
    {INPUT_UP, {0, -1}},
    {INPUT_DOWN, {0, 1}},
    {INPUT_UP | INPUT_LEFT, {-1, -1}},
    {INPUT_UP | INPUT_RIGHT, {1, -1}},
    {INPUT_DOWN | INPUT_LEFT, {-1, 1}},
    {INPUT_DOWN | INPUT_RIGHT, {1, 1}},
}};

// Nothing at the station itself; in the corner at (134, 95) about 0.35 + 0.09 + 0.62 = 1.05,
// little beside a collision's 100.
float discomfort(Point place) {
    const float aside = (place.x - STATION.x) / 134, ahead = (place.y - STATION.y) / 150;
    const float cornered = std::max(0.0f, std::abs(place.x) - 112) + std::max(0.0f, std::abs(place.y) - 80);
    return 0.35f * aside * aside + 1.2f * ahead * ahead + cornered / 60;
}

int cheapest_stick(const std::array<float, 9>& costs, u16 held) {
    // A held stick that costs 10 stays against another at 8.6, which comes to 10.1, but yields to
    // one at 8.4, which comes to 9.9.
    const auto price = [&](int i) { return costs[i] + (STICKS[i].bits == held ? 0 : STICK_MOVE); };
    int best = 0;
    for (int i = 1; i < std::ssize(STICKS); ++i) {
        if (price(i) < price(best)) best = i;
    }
    return best;
}

}  // namespace

Route Navigator::plot(const Chart& chart, u16 held_stick, int shielded) {
    // Backward from the horizon.
    for (int t = HORIZON; t >= 0; --t) {
        chart.for_cells(t, [&](Cell cell) {
            const float danger = t > shielded ? chart.danger.at(t, cell) : 0;
            const float here = danger - chart.reward.at(t, cell) + discomfort(chart.place_of(cell));
            CostByStick& costs = costs_.at(t, cell);
            for (int i = 0; i < STICK_POSITIONS; ++i) {
                costs[i] = here + (i == 0 ? 0 : TRAVEL);
                if (t == HORIZON) continue;
                const Cell next = chart.moved(cell, STICKS[i].step);
                // Either the stick stays as it is for free, or it changes to the best one for a
                // price. The later update is already filled in, as t runs downward. Five updates
                // ahead, a danger of 100 weighs about 70.
                costs[i] +=
                    DISCOUNT * std::min(costs_.at(t + 1, next)[i], least_costs_.at(t + 1, next) + STICK_MOVE);
            }
            least_costs_.at(t, cell) = std::ranges::min(costs);
        });
    }

    Route route = {.stick = STICKS[cheapest_stick(costs_.at(0, {}), held_stick)].bits, .updates_to_hit = 1};
    Cell cell;
    // The counter is the route's own field: a hit leaves it at that update, and a clear way at
    // HORIZON + 1.
    for (int& t = route.updates_to_hit; t <= HORIZON; ++t) {
        const Stick& stick = STICKS[cheapest_stick(costs_.at(t - 1, cell), held_stick)];
        held_stick = stick.bits;
        cell = chart.moved(cell, stick.step);
        const float danger = t > shielded ? chart.danger.at(t, cell) : 0;
        if (t <= PERIL_UPDATES) route.peril += danger;
        if (danger >= Chart::COLLISION) break;
    }
    return route;
}

u16 Navigator::stick_for_roll(const Chart& chart) {
    const auto cost_of_landing = [&](const Stick& stick) {
        const Point direction = {static_cast<float>(stick.step.column), static_cast<float>(stick.step.row)};
        // A diagonal covers 65 * 0.7 = 45.5 on each axis, so about 64 in all.
        const float length = direction.x != 0 && direction.y != 0 ? ROLL_LENGTH * 0.7f : ROLL_LENGTH;
        const Cell landing = chart.cell_near(chart.place_of({}) + direction * length);
        // A roll on the spot stays where everything was aimed.
        float cost = 10 * discomfort(chart.place_of(landing)) + (stick.bits == 0 ? 5 : 0);
        // Only the last six updates count, so danger that has passed by then does not matter.
        for (int t = HORIZON - 5; t <= HORIZON; ++t) cost += chart.danger.at(t, landing);
        return cost;
    };
    return std::ranges::min(STICKS, {}, cost_of_landing).bits;
}
