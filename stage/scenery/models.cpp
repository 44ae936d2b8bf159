// Scenery made of polygons: two craft that tumble past in orbit, and a prop that stands in the world.
#include "render/models.h"

#include "stage/behaviours.h"
#include "stage/effects/explosions.h"
#include "stage/motion.h"
#include "stage/projectiles/body.h"
#include "stage/scenery/scenery.h"

namespace {

constexpr u32 BOTH_SIDES_LIT = POLY_TWO_SIDED | POLY_FLIP_LIT;

struct Flyby {
    Actor& self;
    u8& kind = self.b0;
    u16& spin = self.w0;
};

struct Prop {
    Actor& self;
    u8& model = self.b0;
};

// `pace` is in thousandths of the background's speed.
void pass_by(ModelSlot model, int pace, s32 last_y, Rotation rotation) {
    fine_move_by({0, scroll_speed * pace});
    if (cur.y > last_y) remove_self();
    draw_model_actor_relative(model_table[model],
                              {.rotation = rotation, .scale = 1020, .flags = BOTH_SIDES_LIT});
}

}  // namespace

void update_model_flyby() {
    if (!survives_or_explodes(0)) return;
    const Flyby flyby{cur};
    const s32 degrees = ++flyby.spin % 360;
    if (flyby.kind == FLYBY_SPINNING) pass_by(MODEL_STINGER_C, 1000, 2400, {degrees, degrees % 120 * 3, 0});
    if (flyby.kind == FLYBY_TUMBLING) pass_by(MODEL_STINGER, 800, 2880, {degrees, degrees, degrees});
}

// No stage places one at present.
void update_model_prop() {
    const Prop prop{cur};
    if (prop.model >= model_table.size()) return;
    set_origin(cur.position());
    draw_model_world(model_table[prop.model],
                     {.rotation = {270, 0, 270}, .scale = 24050, .flags = BOTH_SIDES_LIT});
}

void spawn_model_flyby(FlybyKind kind, Vec3 at) {
    prepare_actor(ACTOR_MODEL_FLYBY, at, {spawn.half_sizes(), CLASS_NONE, 0, 0});
    spawn.flags = 0;
    Flyby{spawn}.kind = kind;
    spawn_actor();
}
