// Lightning: each segment places the next, so that a whole bolt appears within one update.
#include "core/data/random.h"
#include "render/camera.h"
#include "render/queue.h"
#include "stage/behaviours.h"
#include "stage/motion.h"
#include "stage/projectiles/chains.h"
#include "stage/scenery/scenery.h"

namespace {

// Laid out like a chain's link, which counts its generations up where this counts down.
u8& segments_left(ChainLink segment) { return segment.generation; }

void branch(ChainLink segment, Vec3 step) {
    segments_left({spawn}) = segments_left(segment);
    const int kink = next_random() / 3640 - 4;  // about four steps either way
    spawn_next_link(segment, cur.position() + step, wrap_heading(segment.heading + kink));
}

}  // namespace

void update_lightning_segment() {
    const ChainLink segment{cur};
    const Vec3 step = step_along(segment.heading, segment.length / 2.0);
    if (segment.age == 0) {
        move_by(step);
        if (outside_field(640, 640)) remove_self();
    }
    if (segment.age == segment.breeding_age) {
        --segments_left(segment);
        if (segments_left(segment) != 0 && cur_alive) branch(segment, step);
    }
    if (segment.age++ == segment.final_age || segments_left(segment) == 0) remove_self();

    project_current_actor();
    draw_sprite({.sprite = SPRITE_LIGHTNING,
                 .kind = DRAW_ADDITIVE_HALF,
                 .depth = draw_depth + 1,
                 .scale = {2 * draw_scale_x, 5 * draw_scale_y}});
}

void spawn_lightning(Vec3 at, int heading, int segments) {
    segments_left({spawn}) = segments;
    spawn_chain({.type = ACTOR_LIGHTNING_SEGMENT,
                 .at = at,
                 .heading = heading,
                 .length = 36,
                 .body = {{}, CLASS_NONE, 1, 0}});
}
