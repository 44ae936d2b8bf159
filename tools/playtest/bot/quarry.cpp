// What the bot hunts, and where it must be to hit it.
#include "tools/playtest/bot/quarry.h"

#include "core/actors/collision.h"
#include "core/data/run_state.h"
#include "render/camera.h"

namespace {

constexpr std::size_t MOST_QUARRIES = 4;
constexpr float BULLET_SPEED = 14;  // units an update
constexpr float BULLET_HALF = 8, BULLET_HALF_DEPTH = 6;
constexpr float CLOSE_KILL_RANGE = 45;
constexpr float CONE_SLOPE = 0.36f, CONE_RANGE = 190;  // both a little less than the lock-on has

bool is_boss(const Actor& actor) {
    return actor.type == ACTOR_STAGE1_BOSS || actor.type == ACTOR_STAGE6_MIDBOSS ||
           actor.type == ACTOR_STAGE6_BOSS || actor.type == ACTOR_FINAL_BOSS;
}

// Beams and flames can be shot too, but there is no end to them.
bool is_worth_a_shot(const Actor& actor) {
    return (actor.collision_class & COLLIDE_TARGET) && actor.type != ACTOR_STRAIGHT_CHAIN_BULLET &&
           actor.type != ACTOR_FIRE_PARTICLE && actor.type != ACTOR_EFFECT;
}

// Small craft are left to come well into view, where they are worth more.
bool is_in_field(const Actor& actor, Point p) {
    return std::abs(p.x) < 150 && p.y > (is_heavy(actor) ? -160 : -105) && p.y < 85;
}

bool is_exposed(const Contact& contact, int t) {
    const Point p = contact.at(t);
    return is_in_field(*contact.actor, p) &&
           std::abs(p.z - PLAYER_PLANE) <= static_cast<float>(contact.actor->half_z) + BULLET_HALF_DEPTH;
}

bool is_within_lock_range(const Contact& contact) {
    const Point p = contact.at(HORIZON);
    return std::abs(p.x) < 150 && p.y > -170 && p.y < 40 && std::abs(p.z - PLAYER_PLANE) < 68;
}

// A craft that is still climbing out of the depth can be locked before the gun can reach it.
bool is_rising(const Contact& contact) {
    return contact.at(HORIZON).z < contact.at(0).z && !is_exposed(contact, HORIZON / 2);
}

// 1 where `off` is within `slack`; beyond that a long slope, which draws the ship in from afar.
float closeness(float off, float slack) {
    const float miss = std::abs(off) - slack;
    return miss <= 0 ? 1 : std::max(0.0f, 0.6f - miss / 300);
}

float gun_reward(const Contact& contact, int t, Point place) {
    const int flight = truncated(std::max(0.0f, place.y - contact.at(t).y) / BULLET_SPEED);
    const Point target = contact.at(t + flight);
    const float range = place.y - target.y;
    if (range < 15 || !is_exposed(contact, t + flight)) return 0;

    const Actor& actor = *contact.actor;
    const float gun_x = place.x + (ship_weapon == WEAPON_STREAM ? 0 : 7);
    const float aim = closeness(target.x - gun_x, static_cast<float>(actor.half_x) + BULLET_HALF - 5);
    if (is_heavy(actor)) return aim * (is_boss(actor) ? 0.9f : 0.6f);
    // The vulcan's kills pay more from close by.
    const float nearness = 1 - std::max(0.0f, range - CLOSE_KILL_RANGE) / 200;
    return aim * (ship_weapon == WEAPON_VULCAN ? 1.6f * nearness : 1);
}

float lock_reward(const Contact& contact, int t, Point place) {
    const Point gap = contact.at(t) - place;
    const float ahead = -gap.y;
    const float too_near = std::max(0.0f, std::abs(gap.z) / CONE_SLOPE - ahead);
    const float too_far = std::max(0.0f, std::sqrt(gap.y * gap.y + gap.z * gap.z) - CONE_RANGE);
    return 1.5f * closeness(gap.x, std::max(ahead, 0.0f) * CONE_SLOPE / 2) * closeness(too_near + too_far, 0);
}

}  // namespace

bool is_heavy(const Actor& actor) {
    return is_boss(actor) || actor.type == ACTOR_ATTACHED_HITZONE || actor.type == ACTOR_FLEET_WARSHIP;
}

Quarry choose_quarry(std::span<const Contact> contacts, const Actor& ship) {
    Quarry quarry;
    const Contact* rising = nullptr;
    for (const Contact& contact : contacts) {
        const Actor& actor = *contact.actor;
        if (!is_worth_a_shot(actor)) continue;
        if (is_exposed(contact, 0) || is_exposed(contact, HORIZON)) quarry.for_gun.push_back(&contact);
        if (!is_within_lock_range(contact)) continue;
        if (is_heavy(actor) && (!quarry.for_lock || is_boss(actor))) quarry.for_lock = &contact;
        if (is_rising(contact)) rising = &contact;
    }
    if (!quarry.for_lock && quarry.for_gun.size() <= 1) quarry.for_lock = rising;
    std::ranges::stable_sort(quarry.for_gun, {}, [&](const Contact* contact) {
        return is_boss(*contact->actor) ? 0 : std::abs(contact->actor->x - ship.x);
    });
    if (quarry.for_gun.size() > MOST_QUARRIES) quarry.for_gun.resize(MOST_QUARRIES);
    return quarry;
}

void mark_firing_positions(Chart& chart, const Quarry& quarry, bool locking) {
    for (int t = 1; t <= HORIZON; ++t) {
        chart.for_cells(t, [&](Cell cell) {
            const Point place = chart.place_of(cell);
            float& reward = chart.reward.at(t, cell);
            if (locking && quarry.for_lock) {
                reward = lock_reward(*quarry.for_lock, t, place);
                return;
            }
            for (const Contact* contact : quarry.for_gun)
                reward = std::max(reward, gun_reward(*contact, t, place));
        });
    }
}
