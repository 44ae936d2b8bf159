// The multiplier that fades over a close kill.
#include "core/actors/hits.h"
#include "render/camera.h"
#include "render/queue.h"
#include "stage/behaviours.h"

namespace {

// By KillBonus.
constexpr SpriteId PICTURES[] = {SPRITE_BLAST_BONUS, SPRITE_BLAST_BONUS_ALT, SPRITE_TIMES_8, SPRITE_TIMES_4,
                                 SPRITE_TIMES_2};

struct Popup {
    Actor& self;
    u8& age = self.b0;
    u8& bonus = self.b1;
};

}  // namespace

void update_kill_bonus_popup() {
    const Popup popup{cur};
    // It lives for 16 updates if its age starts at 0. Control goes on after remove_self(), so the
    // last update still draws, at transparency 16 * 5 = 80, where the first drew at 5.
    if (++popup.age == 16) remove_self();
    // A bonus past the table draws nothing, but the popup has already aged above and still goes
    // away.
    if (popup.bonus >= std::size(PICTURES)) return;
    project_current_actor();
    draw_sprite({.flags = DRAW_FLAG_SOFTWARE,
                 .sprite = PICTURES[popup.bonus],
                 .kind = DRAW_TRANSLUCENT,
                 .at = {draw_x, draw_y - 16},
                 .depth = 0,
                 .scale = 100,
                 .transparency = popup.age * 5});
}
