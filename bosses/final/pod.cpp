// The pods that the final boss throws.
#include "bosses/final/pod.h"

#include "bosses/behaviours.h"
#include "bosses/final/weapons.h"
#include "bosses/shots/bolt.h"
#include "bosses/shots/fan.h"
#include "core/audio/sound.h"
#include "render/camera.h"
#include "render/queue.h"
#include "stage/effects/effects.h"
#include "stage/effects/explosions.h"
#include "stage/projectiles/bullets.h"

namespace {

// Runs a pod from its throw to its end. A thrown pod coasts while its speed counts down to 0, and
// its payload then decides whether it bursts at once, dashes at the player, or becomes a gun that
// fires for a fixed time and explodes. All of this is kept in the general-purpose fields of the
// actor, and each update that the pod survives runs one state's step and then draws it.
enum State : u8 { THROWN, DASHING, SPINNING = 8, POURING = 16 };

// Holds references into the actor, not copies. A Pod passed by value, or a const one, therefore
// still writes to the actor itself.
struct Pod {
    Actor& self;
    u8& state = self.b0;
    u8& heading = self.b1;
    u8& payload = self.b2;
    u8& gun_heading = self.b6;
    u8& anticlockwise = self.b7;
    s32& speed = self.d0;
    s32& clock = self.d0;  // once it has halted, and so from 0
};

void burst() {
    fire_pellet_ring(cur.position(), 23, bullet_body({2, 2, 4}, 60));
    remove_self();
}

void begin_dash(Pod pod) {
    // The aim is taken once, at the halt. The dash does not correct it afterwards.
    pod.heading = aim_heading();
    pod.state = DASHING;
}

void deploy_gun(Pod pod, State firing) {
    pod.state = firing;
    pod.gun_heading = HEADING_UP;
    pod.anticlockwise = random_below(2);
}

void coast(Pod pod) {
    fine_move(pod.heading, pod.speed * 750);
    // A pod thrown at speed 9 moves with speeds 9 down to 1 and delivers on its ninth update. The
    // speed must start above 0, or the countdown misses this test. The 0 left behind is where the
    // dash's speed and the guns' clock begin.
    if (--pod.speed != 0) return;
    switch (pod.payload) {
        case POD_BURST: return burst();
        case POD_DASH: return begin_dash(pod);
        case POD_SPINNER: return deploy_gun(pod, SPINNING);
        case POD_CANNON: return deploy_gun(pod, POURING);
    }
}

void dash(Pod pod) {
    spawn_fireball({.at = muzzle(), .frame = 4});
    // The first step has speed 0, and each later one is 650 longer than the last.
    fine_move(pod.heading, pod.speed++ * 650);
    if (outside_field(170, 128)) remove_self();
}

void burn_out() {
    spawn_explosion();
    remove_self();
}

void spin(Pod pod) {
    // Clocks 0 to 63 give 32 bolts, two heading steps apart, while the gun turns one step an
    // update.
    if (pod.clock % 2 == 0) {
        fire_bolt({.heading = pod.gun_heading, .speed = 37, .every_tick = true});
        spawn_muzzle_flash();
    }
    pod.gun_heading = wrap_heading(pod.gun_heading + (pod.anticlockwise ? -1 : 1));
    if (++pod.clock == 64) burn_out();
}

void pour(Pod pod) {
    // The clock is advanced first, so streams pour on counts 6 to 38, the last of them on the
    // update that burns the pod out.
    if (++pod.clock >= 6) {
        play_sound(SOUND_SLOT_SHOT2, -500);
        for (int i = 0; i < 2; ++i) {
            spawn_stream({.at = cur.position(), .heading = HEADING_DOWN, .target_x = cur.x, .power = 100});
        }
    }
    spawn_charge_glow(cur.position());
    if (pod.clock == 38) burn_out();
}

void draw(Pod pod) {
    project_current_actor();
    if (pod.payload == POD_CANNON) {
        draw_sprite({.sprite = SPRITE_ORB_ORANGE, .depth = draw_depth - 1});
        draw_sprite({.sprite = SPRITE_ROUND_GLOW, .kind = DRAW_ADDITIVE_HALF});
    } else {
        draw_sprite({.sprite = pod.payload == POD_SPINNER ? SPRITE_ORB_PALE : SPRITE_ORB_ORANGE});
    }
}

}  // namespace

void throw_pod(const PodOrder& order) {
    prepare_actor(ACTOR_FINAL_BOSS_POD, muzzle(order.from.x, order.from.y), order.body);
    // The fields are written into the pending actor, so this has to stand between prepare_actor
    // and spawn_actor.
    Pod pod{spawn};
    pod.state = THROWN;
    pod.heading = order.heading;
    pod.payload = order.payload;
    pod.speed = order.speed;
    spawn_actor();
}

void throw_pod_pair(PodOrder order) {
    throw_pod(order);
    // `order` is this function's own copy, so turning it into its mirror image does not affect the
    // caller.
    order.from.x = -order.from.x;
    order.heading = heading_on(LEFT, order.heading);
    throw_pod(order);
    spawn_muzzle_flash();
}

void update_final_boss_pod() {
    if (!survives_or_explodes(300, spawn_explosion_small)) return;
    const Pod pod{cur};
    switch (pod.state) {
        case THROWN: coast(pod); break;
        case DASHING: dash(pod); break;
        case SPINNING: spin(pod); break;
        case POURING: pour(pod); break;
    }
    draw(pod);
}
