// Where the bot would rather not be.
#include "tools/playtest/bot/dangers.h"

#include "core/actors/collision.h"
#include "tools/playtest/bot/quarry.h"

namespace {

constexpr float SLACK = 1.5f;     // the ship's pace is uneven
constexpr float NEAR_MISS = 6;    // the danger at a hair's breadth
constexpr float LEAST_BERTH = 9;  // units
constexpr float BOSS_BERTH = 70;  // its guns give no warning from closer
// A beam is laid anew in every update, so the radar cannot see it move.
constexpr float WANDERING_BEAM_BERTH = 33, SWEEPING_BEAM_BERTH = 60;

Point touching_distance(const Actor& a, const Actor& b) {
    return {static_cast<float>(a.half_x + b.half_x), static_cast<float>(a.half_y + b.half_y),
            static_cast<float>(a.half_z + b.half_z)};
}

float berth_for(const Contact& contact, int t) {
    const bool is_craft = contact.actor->collision_class & COLLIDE_TARGET;
    if (is_heavy(*contact.actor)) return BOSS_BERTH;
    if (contact.actor->type == ACTOR_CHAIN_BULLET) return WANDERING_BEAM_BERTH;
    if (contact.actor->type == ACTOR_STRAIGHT_CHAIN_BULLET) return SWEEPING_BEAM_BERTH;
    return LEAST_BERTH + (is_craft ? 8 : 0) + contact.doubt * static_cast<float>(t);
}

// Hits are tested twice an update, so the contact counts both half-way and at the end of its step.
void mark_step(Chart& chart, const Contact& contact, int t, Point touch, float ship_z) {
    const Point end = contact.at(t), halfway = (contact.at(t - 1) + end) * 0.5f;
    const float climb = std::abs(end.z - halfway.z) * 2;
    if (std::abs(end.z - ship_z) > touch.z + climb + 1) return;

    const float berth = berth_for(contact, t);
    const Point reach = {touch.x + berth + std::abs(end.x - halfway.x),
                         touch.y + berth + std::abs(end.y - halfway.y)};
    chart.for_cells_near(t, end, reach, [&](Cell cell) {
        const Point place = chart.place_of(cell);
        const auto gap_to = [&](Point p) {
            return std::max(std::abs(place.x - p.x) - touch.x, std::abs(place.y - p.y) - touch.y);
        };
        const float gap = std::min(gap_to(end), gap_to(halfway));
        const float closeness = std::max(0.0f, 1 - gap / berth);
        chart.danger.at(t, cell) += gap <= SLACK ? Chart::COLLISION : NEAR_MISS * closeness * closeness;
    });
}

}  // namespace

void mark_dangers(Chart& chart, std::span<const Contact> contacts, const Actor& ship) {
    for (const Contact& contact : contacts) {
        const Point touch = touching_distance(*contact.actor, ship);
        for (int t = 1; t <= HORIZON; ++t) mark_step(chart, contact, t, touch, static_cast<float>(ship.z));
    }
}
