// A part that circles its parent. Nothing spawns one at present.
#include "core/actors/hits.h"
#include "render/camera.h"
#include "render/queue.h"
#include "stage/behaviours.h"
#include "stage/effects/explosions.h"
#include "stage/motion.h"

namespace {

// Keeps a part on a circle around its parent by reading radius and angle out of the parent's own
// registers at every update. Parts of one parent keep their spacing through angle_offset. A part
// explodes when it is shot down or its parent is dying.
struct Hub {
    const Actor& self;
    const u8& radius = self.b7;
    const u16& angle = self.w7;
};

struct Part {
    Actor& self;
    u8& sprite = self.b2;
    u16& angle_offset = self.w0;
};

}  // namespace

void update_orbiting_part() {
    const bool intact = survives_hits(50);
    const Actor* parent = find_parent();
    if (!intact || (parent && parent->dying())) {
        spawn_explosion();
        return remove_self();
    }
    // With no parent left the part goes without an explosion; this must come before the parent is
    // dereferenced below.
    if (!parent) return remove_self();

    const Hub hub{*parent};
    const Part part{cur};
    cur.set_position(parent->position() + step_at_angle(hub.angle + part.angle_offset, hub.radius) -
                     Vec3{0, 0, 1});
    project_current_actor();
    draw_sprite({.sprite = part.sprite, .kind = cur_hit_flash, .transparency = damage_tint});
}
