// What the tower's boss fires, and its bomb.
#include "bosses/tower/weapons.h"

#include "bosses/behaviours.h"
#include "bosses/boss.h"
#include "bosses/shots/fan.h"
#include "core/actors/hits.h"
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "render/queue.h"
#include "stage/effects/effects.h"
#include "stage/enemies/enemies.h"
#include "stage/motion.h"
#include "stage/sizing.h"

namespace {

// Fires the boss's weapons and runs the bombs among them. The guns choose by the boss's depth: on
// the player's plane they fire fans at once, and from further back they throw bombs, which speed
// up as they grow and burst into a fan on reaching that plane. Launchers fill in the shared spawn
// template and then have it copied into a slot, so the fields must be set before the spawn call.
struct Bomb {
    Actor& self;
    u8& bullet_speed = self.b1;  // set as for a bullet, though a bomb closes in by its size
    u8& frozen = self.b2;
    u8& size = self.b3;  // and its speed toward the viewer, in fifths of a unit
};

// Also true for what has gone past the plane, since a bomb moves at least 8 units at a time and
// can overshoot.
bool at_player_depth() { return cur.z <= PLAYER_PLANE + 4; }

BulletOrder aimed_bolt(Vec3 from, int speed, const Body& body) {
    return {.type = ACTOR_SPIN_BULLET,
            .at = from,
            .heading = aim_from(from),
            .speed = speed,
            .quarter_speed = true,
            .look = LOOK_PLAIN_BOLT,
            .body = body};
}

void throw_bomb(Vec3 from) {
    prepare_actor(ACTOR_BOSS_BOMB, from, bullet_body({3, 3, 3}, 100));
    Bomb bomb{spawn};
    bomb.bullet_speed = 5;
    bomb.frozen = false;
    bomb.size = 40;
    spawn_actor();
}

void fly(Bomb bomb) {
    move_by({0, -1, -bomb.size / 5});
    // Growth stops at 255 because the byte would wrap to 0 and halt the bomb. Starting at size 40,
    // one that sets out 184 behind the plane covers 190 units and bursts on its 20th update.
    if (bomb.size != 255) ++bomb.size;
    if (!at_player_depth()) return;
    spawn_fan(aimed_bolt(muzzle(), 29, bullet_body({6, 6, 3}, 80)), {0, 1, -1});
    spawn_muzzle_flash();
    remove_self();
}

}  // namespace

void launch_missile_pods() {
    play_launch_sound();
    for (const Flank flank : {LEFT, RIGHT}) {
        prepare_actor(ACTOR_MISSILE_POD, offset_by(80 * flank, -65, -4), enemy_body({6, 8, 4}, 150, 300));
        Carrier pod{spawn};
        pod.heading = (flank == LEFT ? HEADING_COUNT : HEADING_UP) + flank * random_below(4);
        pod.speed = biased_byte(0);
        pod.state = Carrier::LAUNCHED;
        spawn_actor();
        spawn_muzzle_flash();
    }
}

void fire_tower_guns() {
    play_launch_sound();
    for (const Flank flank : {LEFT, RIGHT}) {
        if (at_player_depth()) {
            spawn_fan(aimed_bolt(offset_by(27 * flank, 0, -2), 26, bullet_body({6, 6, 6}, 50)), {0, -4, 4});
        } else {
            throw_bomb(muzzle(27 * flank));
        }
        spawn_muzzle_flash({.z = cur.z - 2});
    }
}

void call_strike() {
    spawn.type = ACTOR_STRIKE_MARKER;
    spawn.collision_class = CLASS_NONE;
    StrikeMarker marker{spawn};
    // Cleared by hand, since an earlier spawn in the same update may have left values in these
    // registers.
    marker.spare = marker.clock = marker.state = 0;
    spawn_root_actor();
}

void update_boss_bomb() {
    if (!survives_hits(0)) return remove_self();
    const Bomb bomb{cur};
    // A bomb that bursts here is still drawn once more below, because removal takes effect after
    // the behaviour returns.
    if (!bomb.frozen) fly(bomb);
    project_current_actor();
    const int scale = bullet_scale(bomb.size);
    if (scale > 15) draw_sprite({.sprite = SPRITE_ORB_ORANGE, .scale = scale});
}
