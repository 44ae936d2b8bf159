// The bot's picture of the near future: a cost for every place that the ship can reach, at every update.
#include "tools/playtest/bot/chart.h"

void Chart::centre_on(const Actor& ship, float pace) {
    ship_ = {static_cast<float>(ship.x), static_cast<float>(ship.y), static_cast<float>(ship.z)};
    pace_ = pace;
    const Cell first = cell_of(LEAST, 0), last = cell_of(MOST, 0.99f);
    first_ = {std::clamp(first.column, -HORIZON, 0), std::clamp(first.row, -HORIZON, 0)};
    last_ = {std::clamp(last.column, 0, HORIZON), std::clamp(last.row, 0, HORIZON)};
    danger.clear();
    reward.clear();
}
