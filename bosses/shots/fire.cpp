// Fire that hurts and can be shot out: single flames, and the flare bombs that whirl them about.
#include "bosses/shots/fire.h"

#include "bosses/behaviours.h"
#include "core/actors/hits.h"
#include "core/data/random.h"
#include "render/queue.h"
#include "stage/motion.h"
#include "stage/projectiles/body.h"
#include "stage/projectiles/missiles.h"
#include "stage/sizing.h"

namespace {

constexpr int POINTS = 5;
constexpr int FIRE_FRAMES = 8;
constexpr SpriteId SPRITE_SMALL_FIRE = SPRITE_SMALL_EXPLOSION + 8;

struct Fire {
    Actor& self;
    u8& heading = self.b0;
    u8& speed = self.b1;
    u8& size = self.b3;
    u8& age = self.b4;

    // A single flame.
    u8& life = self.b2;

    // A flare bomb.
    u8& spray_heading = self.b6;
    s32& pace = self.d6;

    // As for a plain guided missile. No fire reads it, though what is spawned next inherits it.
    u16& guided_look = self.w0;
};

Fire prepare_fire(ActorType type, Vec3 at, int heading, int speed, int hp) {
    prepare_actor(type, at, enemy_body({6, 6, 6}, 100, hp));
    Fire fire{spawn};
    fire.heading = heading;
    fire.speed = speed;
    fire.size = 100;
    fire.guided_look = GUIDED_PLAIN;
    return fire;
}

void fly(Fire fire, int fine_units_per_speed, int top_speed) {
    fine_move(fire.heading, fire.speed * fine_units_per_speed);
    if (fire.speed < top_speed) ++fire.speed;
    if (outside_field(170, 128)) remove_self();
}

void spray(Fire bomb) {
    for (const u8 heading : {bomb.spray_heading, opposite(bomb.spray_heading)}) {
        spawn_fire_particle({.at = muzzle(), .heading = heading, .speed = 12, .life = 8});
    }
    bomb.spray_heading = wrap_heading(bomb.spray_heading + 2);
}

void draw_fire(Fire fire, int sprite, int transparency) {
    project_current_actor();
    draw_sprite({.sprite = sprite,
                 .kind = DRAW_ADDITIVE,
                 .scale = bullet_scale(fire.size),
                 .transparency = transparency});
}

}  // namespace

void spawn_fire_particle(const FireOrder& order) {
    prepare_fire(ACTOR_FIRE_PARTICLE, order.at, order.heading, order.speed, 30).life = order.life;
    spawn_actor();
}

void spawn_flare_bomb(Vec3 at, int heading, FlarePace pace) {
    Fire bomb = prepare_fire(ACTOR_FLARE_BOMB, at, heading, pace == FLARE_FAST ? 16 : 4, 300);
    bomb.pace = pace;
    bomb.life = 25;  // no bomb reads it, but sparks spawned next take it for their age
    spawn_actor();
}

void update_fire_particle() {
    if (!survives_hits(POINTS)) return remove_self();
    const Fire flame{cur};
    fly(flame, 330, 36);
    if (flame.age++ >= flame.life) remove_self();
    draw_fire(flame, SPRITE_SMALL_FIRE + random_below(FIRE_FRAMES), 2 * flame.age + 10);
}

void update_flare_bomb() {
    if (!survives_hits(POINTS)) return remove_self();
    const Fire bomb{cur};
    fly(bomb, 250, bomb.pace == FLARE_FAST ? 48 : 24);
    spray(bomb);
    ++bomb.age;
    const int sprite = SPRITE_FIRE + random_below(FIRE_FRAMES);
    draw_fire(bomb, sprite, 20 + random_below(20));
}
