// What the bot sees: everything hostile, and where it will be if it flies on as it does.
#include "tools/playtest/bot/radar.h"

#include <cmath>

#include "core/actors/collision.h"
#include "stage/motion.h"
#include "stage/projectiles/missiles.h"

namespace {

// Turns each hostile actor into a contact with a predicted course up to the horizon. Every slot of
// the actor table has a track, which gets velocity and acceleration by comparing this sweep with
// the last; the course is drawn out from these, or, for a homing missile, by acting out its turns.
// Steps between sweeps are taken as speed per update, so there must be one sweep an update.
// Contacts point into the actor table itself.
constexpr float TOP_SPEED = 24;  // what moves farther in an update has jumped

bool is_hostile(const Actor& actor) {
    return can_collide(actor) && (actor.collision_class & (COLLIDE_ENEMY_BODY | COLLIDE_ENEMY_BULLET));
}

float length(Point p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// Not every actor keeps its fine position up to date.
float exact(s32 whole, s32 fine) {
    // The fine value counts only while it agrees with the whole one: 2.5 units with a whole 2
    // gives 2.5, but with a whole 7 gives 7.
    return fine / FINE_UNITS == whole ? static_cast<float>(fine) / FINE_UNITS : static_cast<float>(whole);
}

Point position_of(const Actor& actor) {
    return {exact(actor.x, actor.fine_x), exact(actor.y, actor.fine_y), static_cast<float>(actor.z)};
}

// Missiles keep up their thrust; a craft's swerve is soon over.
float persistence_of_thrust(const Actor& actor) {
    // The last test relies on the order of the types: all from that one on count as thrusting.
    const bool thrusts = actor.type == ACTOR_GUIDED_MISSILE || actor.type == ACTOR_ACCEL_BULLET ||
                         actor.type == ACTOR_ROCKET_DRONE || actor.type == ACTOR_TRAIL_MISSILE ||
                         actor.type == ACTOR_FINAL_BOSS_POD || actor.type >= ACTOR_PIXEL_DIVER;
    return thrusts ? 1 : 0.85f;
}

void extrapolate(Contact& contact, Point velocity, Point acceleration) {
    const float persistence = persistence_of_thrust(*contact.actor);
    for (int t = 1; t <= HORIZON; ++t) {
        const Point next = velocity + acceleration;
        // A negative dot product means a turn of more than a right angle. With velocity (0, 3) and
        // a steady acceleration of (0, -2), the craft slows to (0, 1) and keeps that, rather than
        // flying back.
        const bool reverses = next.x * velocity.x + next.y * velocity.y < 0;
        if (!reverses) velocity = next;
        acceleration = acceleration * persistence;
        contact.course[t] = contact.course[t - 1] + velocity;
    }
}

// It is taken to turn toward where the ship is now.
void pursue(Contact& contact, const Actor& ship) {
    // Turning changes the heading, so it is done on a copy, and the real missile flies on
    // untouched.
    Actor copy = *contact.actor;
    const HomingMissile missile{copy};
    const int turn_interval = missile.homing_rate == HOMING_EVERY_UPDATE ? 1 : 2;
    for (int t = 1; t <= HORIZON; ++t) {
        const Point from = contact.course[t - 1];
        if (t % turn_interval == 0) {
            const u8 toward_ship = heading_between({truncated(from.x), truncated(from.y)}, ship.position());
            turn_toward_heading(missile.heading, toward_ship, missile.turn_sense);
        }
        // From speed 45 it uses 46 in the first update, 50 in the fifth, and 50 from then on.
        const Vec3 step = step_along(missile.heading, std::min(missile.speed + t, 50) * 258);
        contact.course[t] =
            from + Point{static_cast<float>(step.x), static_cast<float>(step.y)} * (1.0f / FINE_UNITS);
        // Put at the ship's depth, so that depth never rules out a hit.
        contact.course[t].z = static_cast<float>(ship.z);
    }
}

}  // namespace

void Radar::Track::follow(const Actor& actor, int sweep) {
    const Point now = position_of(actor), step = now - position;
    // A new actor in the slot, a missed sweep or a jump starts the track over, lest the gap be
    // read as speed.
    if (serial != actor.serial || last_sweep != sweep - 1 || length(step) > TOP_SPEED) {
        *this = {.serial = actor.serial};
    } else {
        // Averaged, for many move in whole units.
        if (sightings > 1) acceleration = (acceleration + step - velocity) * 0.5f;
        acceleration.z = 0;
        // Set only after the acceleration, which needs the old velocity. So the second sighting
        // gives a velocity, and the third the first acceleration.
        velocity = step;
    }
    position = now;
    last_sweep = sweep;
    ++sightings;
}

std::vector<Contact> Radar::sweep(const Actor& ship) {
    ++sweeps_;
    std::vector<Contact> contacts;
    for (int slot = 0; slot < ACTOR_SLOT_COUNT; ++slot) {
        const Actor& actor = actors[slot];
        if (!is_hostile(actor)) continue;
        Track& track = tracks_[slot];
        // This comes before the contact is built, as the course starts from the track's new
        // position.
        track.follow(actor, sweeps_);

        const bool is_bullet = actor.collision_class & COLLIDE_ENEMY_BULLET;
        // The doubt widens the berth with time: four updates ahead by 1 unit for a bullet, and by
        // 4 for a craft.
        Contact contact = {.actor = &actor, .course = {track.position}, .doubt = is_bullet ? 0.25f : 1.0f};
        if (actor.type == ACTOR_HOMING_MISSILE) {
            pursue(contact, ship);
        } else {
            extrapolate(contact, track.velocity, track.acceleration);
        }
        contacts.push_back(contact);
    }
    return contacts;
}
