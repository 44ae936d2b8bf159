// The bot's picture of the near future: a cost for every place that the ship can reach, at every update.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/playtest/bot/radar.h"

// Counted in updates of flight from where the ship is.
struct Cell {
    int column = 0, row = 0;
};

// A value for each cell and update.
template <class T>
class Lattice {
public:
    void clear() { std::ranges::fill(values_, T{}); }
    T& at(int t, Cell cell) { return values_[index(t, cell)]; }
    const T& at(int t, Cell cell) const { return values_[index(t, cell)]; }

private:
    static constexpr int SIDE = 2 * HORIZON + 1;
    static int index(int t, Cell cell) {
        return (t * SIDE + cell.row + HORIZON) * SIDE + cell.column + HORIZON;
    }

    std::vector<T> values_ = std::vector<T>((HORIZON + 1) * SIDE * SIDE);
};

class Chart {
public:
    static constexpr float COLLISION = 100;  // the danger of a certain hit

    // Starts a blank chart around the ship, which flies `pace` units an update on each axis.
    void centre_on(const Actor& ship, float pace);

    // A move against the edge of the field goes nowhere.
    Cell moved(Cell from, Cell step) const {
        return {std::clamp(from.column + step.column, first_.column, last_.column),
                std::clamp(from.row + step.row, first_.row, last_.row)};
    }
    Point place_of(Cell cell) const {
        return {std::clamp(ship_.x + pace_ * static_cast<float>(cell.column), LEAST.x, MOST.x),
                std::clamp(ship_.y + pace_ * static_cast<float>(cell.row), LEAST.y, MOST.y), ship_.z};
    }
    Cell cell_near(Point place) const { return moved({}, cell_of(place, 0.5f)); }

    // Calls visit(cell) for all that the ship can reach in `t` updates, or for those about a box.
    void for_cells(int t, auto visit) const { for_range(t, first_, last_, visit); }
    void for_cells_near(int t, Point centre, Point reach, auto visit) const {
        for_range(t, cell_of(centre - reach, 0), cell_of(centre + reach, 1), visit);
    }

    Lattice<float> danger, reward;

private:
    static constexpr Point LEAST = {-134, -96}, MOST = {134, 95};

    Cell cell_of(Point place, float round_up) const {
        return {truncated(std::floor((place.x - ship_.x) / pace_ + round_up)),
                truncated(std::floor((place.y - ship_.y) / pace_ + round_up))};
    }
    void for_range(int t, Cell from, Cell to, auto visit) const {
        const int left = std::max({from.column, first_.column, -t}),
                  right = std::min({to.column, last_.column, t});
        const int top = std::max({from.row, first_.row, -t}), bottom = std::min({to.row, last_.row, t});
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) visit(Cell{column, row});
        }
    }

    Point ship_;
    float pace_ = 1;
    Cell first_, last_;
};
