// What is left of the armour in orbit: a spinning top, which rises out of the blast.
#include "bosses/orbit/wreck_rings.h"

#include "bosses/behaviours.h"
#include "bosses/boss.h"
#include "bosses/spinning_top.h"
#include "core/actors/hits.h"
#include "stage/effects/explosions.h"
#include "stage/motion.h"

namespace {

// Sends a spinning top off the top of the screen. spawn_wreck_rings starts it heading up; rise
// then speeds it up, turns it and brings it nearer by one every 20 updates, and removes it above y
// = -480.
struct Rings {
    Actor& self;
    u8& frozen = self.b0;
    u8& heading = self.b1;
    u8& speed = self.b2;
    u16& age = self.w0;
};

void rise(Rings rings) {
    if (++rings.age % 20 == 0) {
        ++rings.heading;
        --cur.z;
    }
    // The old speed is used before it is raised, so the distance passed here grows by 300 per
    // update.
    fine_move(rings.heading, rings.speed++ * 300);
    if (cur.y < -480) remove_self();
}

}  // namespace

void spawn_wreck_rings() {
    prepare_actor(ACTOR_BOSS_WRECK_RINGS, offset_by(0, 0, 16), {spawn.half_sizes(), CLASS_NONE, 0, 0});
    Rings rings{spawn};
    rings.frozen = false;
    rings.heading = HEADING_UP;
    spawn_actor();
}

void update_boss_wreck_rings() {
    if (!survives_or_explodes(0)) return;
    const Rings rings{cur};
    if (!rings.frozen) rise(rings);
    draw_spinning_top();
}
