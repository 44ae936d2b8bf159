// The spiky ball that drifts out of its launcher and then curves in on the player, and its smoke.
#include "bosses/shots/trail_missile.h"

#include "bosses/behaviours.h"
#include "bosses/boss.h"
#include "core/actors/hits.h"
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "render/geometry.h"
#include "render/palette.h"
#include "render/queue.h"
#include "stage/effects/effects.h"
#include "stage/effects/explosions.h"
#include "stage/motion.h"
#include "stage/projectiles/missiles.h"

namespace {

enum Phase : u8 { DRIFTING, FLYING };
enum Curve : u8 { CLOCKWISE, ANTICLOCKWISE };

constexpr u16 WHITE = 0xFFFF, GREEN = 0x07E0;  // RGB565

struct Missile {
    Actor& self;
    u8& phase = self.b0;
    u8& heading = self.b1;
    u8& curve = self.b7;
    u16& look = self.w4;
    u16& age = self.w5;  // of its flight
    u16& path = self.w6;
    s32& drift_x = self.d0;  // biased
    s32& drift_y = self.d1;  // biased, in quarter units
    // Set as a plain guided missile's would be, and never read.
    u8& guided_phase = self.b2;
    u16& guided_look = self.w0;

    int turn() const { return path == TRAIL_STRAIGHT ? 0 : curve == CLOCKWISE ? 1 : -1; }
};

struct Puff {
    Actor& self;
    u8& colour = self.b0;
    u8& speed = self.b1;       // quarter units
    u16& direction = self.w0;  // degrees
    u16& age = self.w1;
};

// Rises until it hangs still, then sets out to one side of the player.
void drift(Missile missile) {
    move_by({unbiased(missile.drift_x), unbiased(missile.drift_y) / 4});
    if (++missile.drift_y != biased(0)) return;
    missile.phase = FLYING;
    missile.heading = aim_heading() - 6 * missile.turn();
    missile.age = 0;
}

// A green missile leaves no smoke, but makes the same draws.
void leave_puff(Missile missile) {
    Puff puff{spawn};
    spawn.type = ACTOR_SMOKE_PUFF;
    spawn.set_position(jittered(cur.position(), 4));
    puff.colour = COLOUR_WHITE;
    puff.speed = 18 + random_below(16);
    puff.direction = (360 + heading_angle(missile.heading) - 20 + random_below(40)) % 360;
    if (missile.look != TRAIL_GREEN) spawn_actor();
}

void fly(Missile missile) {
    for (int i = 0; i < 4; ++i) leave_puff(missile);
    move_along(missile.heading, missile.age / 2.8);
    if (outside_field(180, 180)) remove_self();
    if (++missile.age % 5 == 0) missile.heading += missile.turn();
}

void draw_spikes(u16 colour) {
    for (int i = 0; i < 56; ++i) {
        Rotation rotation;
        rotation.z = random_below(360);
        rotation.y = random_below(360);
        rotation.x = random_below(360);
        submit_actor_triangle_pts({.points = {{{0, -2, 0}, {0, 2, 0}, {12, 0, 0}}},
                                   .rotation = rotation,
                                   .colour = colour,
                                   .swap = true,
                                   .flags = POLY_GLOW});
    }
}

}  // namespace

void launch_trail_missiles(TrailLook look, TrailPath path) {
    play_launch_sound();
    for (const Flank flank : {RIGHT, LEFT}) {
        const Vec3 launcher = offset_by(10 * flank, -13, -5);
        prepare_actor(ACTOR_TRAIL_MISSILE, launcher, enemy_body({6, 6, 6}, 200, 120));
        spawn.flags = 0;
        Missile missile{spawn};
        missile.phase = DRIFTING;
        // It is launched as a plain guided missile would be, and then flies a way of its own.
        missile.guided_phase = 0;
        missile.guided_look = GUIDED_PLAIN;
        missile.curve = flank == RIGHT ? CLOCKWISE : ANTICLOCKWISE;
        missile.look = look;
        missile.path = path;
        missile.drift_x = biased(flank * random_below(9));
        missile.drift_y = biased(-18);
        spawn_actor();
        spawn_fireball({.at = launcher, .frame = 4});
    }
}

void update_trail_missile() {
    if (!survives_or_explodes(100)) return;
    const Missile missile{cur};
    switch (missile.phase) {
        case DRIFTING: drift(missile); break;
        case FLYING: fly(missile); break;
    }
    draw_spikes(missile.look == TRAIL_GREEN ? GREEN : WHITE);
}

void update_smoke_puff() {
    if (cur.has(ACTOR_FLAG_HIT)) return remove_self();
    const Puff puff{cur};
    fine_move_by(step_at_angle(puff.direction, puff.speed * FINE_UNITS / 4));
    if (outside_field(170, 128) || ++puff.age > 20) remove_self();
    project_current_actor();
    draw_sprite({.flags = DRAW_FLAG_REUSABLE,
                 .sprite = SPRITE_PIXEL,
                 .kind = DRAW_PIXEL,
                 .scale = 100,
                 .colour = puff.colour});
}
