// The raider's pod: dives in from above, slows to a stop, and bursts into missiles or flare bombs.
#include "bosses/behaviours.h"
#include "bosses/fortress/raider.h"
#include "bosses/shots/fire.h"
#include "bosses/shots/rocket.h"
#include "bosses/wreckage.h"
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "render/models.h"
#include "stage/effects/effects.h"
#include "stage/enemies/craft.h"
#include "stage/projectiles/missiles.h"

namespace {

// The pod is a Rocket with two more registers, one for its payload and one counting its volleys.
// throw_raider_pod draws the payload and spawns it; each update then runs one state and draws the
// model. Once the crossing is over, cross() picks a dive that loses one unit of speed an update.
// Below OPENING_SPEED the dive lets go a volley at certain speeds, and at speed 0 the pod
// explodes.
enum Payload : s32 { PAYLOAD_MISSILES, PAYLOAD_FLARE_BOMBS };

constexpr int OPENING_SPEED = 12;

struct Pod : Rocket {
    u8& volleys = self.b5;
    s32& payload = self.d6;
};

void cross(Pod pod) {
    if (!cross_to_player(pod, 6, 40)) return;
    // Two headings to either side of straight down, at a speed of 28 to 37.
    pod.heading = HEADING_DOWN - 2 + random_below(5);
    next_random();  // unused, but part of the order of draws
    pod.speed = 28 + random_below(10);
    pod.volleys = 0;
}

// A row of four, each row from higher up the pod.
void drop_flare_bombs(Pod pod) {
    ++pod.volleys;
    play_sound(SOUND_SLOT_EXP, -500);
    for (int i = 0; i < 4; ++i) {
        // Each bomb gets its own slice of 16 headings and a random place in it, so the four never
        // bunch up.
        const int heading = HEADING_LEFT - 16 * i + random_below(16);
        spawn_flare_bomb(muzzle(9 * i - 18, 24 - 5 * pod.volleys), heading, FLARE_FAST);
    }
    spawn_explosion_large_coloured();
}

// A ring of eight, each ring a little turned and thrown a little farther.
void scatter_missiles(Pod pod) {
    ++pod.volleys;
    play_launch_sound();
    for (int i = 0; i < 8; ++i) {
        // The count is already raised, so the first ring starts at nose 2 and the next at 4. As
        // the pod slows from 9 to 0, the missiles' speed goes from 15 to 24.
        spawn_guided_missile(
            {.nose = 2 * pod.volleys + 8 * i, .speed = 24 - pod.speed, .look = GUIDED_GLOWING});
    }
    spawn_muzzle_flash();
    spawn_explosion_large_coloured();
}

void dive(Pod pod) {
    fine_move(pod.heading, pod.speed * 400);
    if (pod.speed == OPENING_SPEED) spawn_end_ring({.radius = 80, .style = RING_PLAIN});
    if (pod.speed < OPENING_SPEED) {
        // Speeds 10, 8, 6, 4, 2 and 0 make six rows of bombs; 9, 6, 3 and 0 make four rings of
        // missiles.
        if (pod.payload == PAYLOAD_FLARE_BOMBS && pod.speed % 2 == 0) drop_flare_bombs(pod);
        if (pod.payload == PAYLOAD_MISSILES && pod.speed % 3 == 0) scatter_missiles(pod);
    }
    // Tested before the speed drops, so the volley at speed 0 goes off in the same update as the
    // explosion.
    if (pod.speed-- == 0) {
        spawn_explosion_large();
        remove_self();
    }
    if (dived_out_of_sight()) remove_self();
}

}  // namespace

void throw_raider_pod() {
    prepare_rocket(ACTOR_STAGE6_BOSS_POD, offset_by(0, 0, 12), RIGHT, 1200);
    // The payload has to go into the template between prepare_rocket and spawn_actor.
    Pod{{spawn}}.payload = random_below(2);
    spawn_actor();
}

void update_stage6_boss_pod() {
    if (!craft_survives({.points = 500, .explode = spawn_explosion_large_coloured})) return;
    const Pod pod{{cur}};
    // Kept from before the switch, so the pod is drawn for the state it began the update in, even
    // if that has just ended.
    const int state = pod.state;
    switch (state) {
        case Rocket::TOSSED: tumble_out(pod); break;
        case Rocket::CLIMBING: climb_away(pod); break;
        case Rocket::CROSSING: cross(pod); break;
        case Rocket::DIVING: dive(pod); break;
    }
    draw_plated_model(pod.payload == PAYLOAD_MISSILES ? MODEL_MISSILE : MODEL_MISSILE2,
                      {.x = Raider::PITCH_LEVEL, .y = state == Rocket::DIVING ? 180 : 0},
                      state < Rocket::CROSSING ? 70 : 100);
}
