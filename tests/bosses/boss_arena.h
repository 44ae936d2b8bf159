// The arena, with what is needed to fight a boss in it.
#pragma once

#include <set>

#include "core/data/run_state.h"
#include "render/camera.h"
#include "stage/boss_entries.h"
#include "stage/director.h"
#include "tests/support/arena.h"

class BossArena : public Arena {
protected:
    static Actor& send_in(const std::function<void()>& entry) {
        act_as({}, entry);
        return actors[last_spawned_slot];
    }

    static void shoot_down(Actor& victim) {
        victim.hp = 0;
        strike(victim, 2);
        update();
    }

    static bool stage_cleared() { return Director{actors[director_slot]}.state == DIRECTOR_STAGE_CLEAR; }

    // What the last call of watch() saw.
    std::multiset<ActorType> born;
    std::set<int> states;

    // Runs until `done`, or for `limit` updates, noting each new actor and each state of `boss`.
    void watch(
        const Actor& boss, int limit, const std::function<bool()>& done = [] { return false; }) {
        born.clear();
        states.clear();
        for (int i = 0; i < limit && !done(); ++i) {
            const std::set<u16> known = live_serials();
            update();
            if (boss.flags != 0) states.insert(boss.b0);
            for (const Actor& actor : actors) {
                if (actor.flags != 0 && !known.contains(actor.serial)) born.insert(actor.type);
            }
        }
    }

private:
    static std::set<u16> live_serials() {
        std::set<u16> serials;
        for (const Actor& actor : actors) {
            if (actor.flags != 0) serials.insert(actor.serial);
        }
        return serials;
    }
};
