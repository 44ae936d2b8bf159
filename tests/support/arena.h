// An empty playing field for stepping behaviours through the real actor loop, without a display.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/actors/actors.h"
#include "render/draw_list.h"

class Arena : public testing::Test {
protected:
    // A type without a behaviour: it stays as it is put.
    static constexpr auto INERT = static_cast<ActorType>(17);

    // Over the ocean at a difficulty rate of 100, with an inert stand-in for the player at its home.
    Arena() { reset(); }
    static void reset();

    // Spawns `actor` without a parent and returns its slot's entry.
    static Actor& put(const Actor& actor);
    static void move_player(Vec3 to);
    // Runs `code` as the behaviour of `actor` would be run, for calling a spawner or an interpreter directly.
    static void act_as(const Actor& actor, const std::function<void()>& code);
    // Marks `victim` as hit by something of the player's that deals `damage`.
    static void strike(Actor& victim, int damage);

    static void tick();
    static void update(int count = 1);  // pairs of ticks
    // Returns the number of updates that it took, or -1 when `done` is still false after `limit`.
    static int update_until(const std::function<bool()>& done, int limit = 2000);

    static std::vector<Actor*> all_of(ActorType type);
    static int count_of(ActorType type) { return static_cast<int>(all_of(type).size()); }
    // The queued requests for one sprite.
    static std::vector<DrawEntry> drawn(int sprite);
};
