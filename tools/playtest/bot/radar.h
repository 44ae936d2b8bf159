// What the bot sees: everything hostile, and where it will be if it flies on as it does.
#pragma once

#include <array>
#include <vector>

#include "core/actors/actors.h"

constexpr int HORIZON = 22;  // updates that the bot looks ahead

struct Point {
    float x = 0, y = 0, z = 0;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }

struct Contact {
    const Actor* actor;
    std::array<Point, HORIZON + 1> course;  // by updates from now
    float doubt;                            // units that the course may be off, per update

    Point at(int updates) const { return course[std::min(updates, HORIZON)]; }
};

class Radar {
public:
    // To be called once an update, for speeds are taken from one sweep to the next.
    std::vector<Contact> sweep(const Actor& ship);

private:
    struct Track {
        u16 serial = 0;
        int last_sweep = -1;
        int sightings = 0;
        Point position, velocity, acceleration;

        void follow(const Actor& actor, int sweep);
    };

    std::vector<Track> tracks_{ACTOR_SLOT_COUNT};
    int sweeps_ = 0;
};
