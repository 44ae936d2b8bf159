// A fireball that rushes at the viewer.
#include "core/actors/actors.h"
#include "core/screens/behaviours.h"
#include "render/camera.h"
#include "render/queue.h"

// Brings the sprite 16 units nearer at each update and removes it on reaching the focal length,
// before it is projected or drawn.
void update_warp_sprite() {
    cur.z -= 16;
    if (cur.z <= focal_length) {
        cur_alive = false;
        return;
    }
    project_current_actor();
    draw_sprite({.sprite = SPRITE_ORB_ORANGE, .kind = DRAW_TRANSLUCENT, .transparency = 30});
}
