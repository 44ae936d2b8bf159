// The mid-boss's arm: rides on it until it is let go, then tumbles away and blows up.
#include "bosses/behaviours.h"
#include "bosses/midboss/midboss.h"
#include "bosses/parts.h"
#include "bosses/wreckage.h"
#include "stage/enemies/craft.h"

namespace {

// An arm rides on the mid-boss for as long as holds() says so, and tumbles from then on. Both arms
// run the same code and differ by their number, which picks the side, the sprite and the sense of
// the turn. An arm whose boss is gone does nothing more.
struct Limb {
    Actor& self;
    u8& heading = self.b1;
    u8& arm = self.b7;
    u16& fall_time = self.w5;
};

void tumble(Limb limb) {
    // For 14 updates it only drops and recedes. Then it also flies along its heading, ever faster,
    // turning on every second update, 11 times in all.
    if (limb.fall_time >= 14) {
        move_along(limb.heading + HEADING_DOWN, (limb.fall_time - 14) / 2);
        const int turn = limb.arm == ARM_RIGHT ? 1 : -1;
        if (limb.fall_time % 2 == 0) limb.heading = wrap_heading(limb.heading + turn);
    }
    move_by({0, limb.fall_time / 4, limb.fall_time / 4});
    // On the 36th update the arm is marked as dying, which leaves its end to craft_survives.
    if (++limb.fall_time == 36) cur.flags |= ACTOR_FLAG_DYING;
}

}  // namespace

void spawn_midboss_arms() {
    for (const Arm arm : {ARM_RIGHT, ARM_LEFT}) {
        prepare_actor(ACTOR_MIDBOSS_ARM, spawn.position(), enemy_body({5, 5, 5}, 200, 1000));
        Limb{spawn}.arm = arm;
        Mount{spawn}.set_offset({arm == ARM_RIGHT ? -24 : 24, 14, 4});
        spawn_actor();
    }
}

void update_midboss_arm() {
    if (!craft_survives({.points = 2000, .kind = DRAW_ROTATED_TINTED, .explode = part_burst})) return;
    Actor* boss = boss_or_perish();
    if (!boss) return;
    const Limb limb{cur};
    Midboss{*boss}.holds(limb.arm) ? ride_on(*boss) : tumble(limb);
    draw_craft_in_haze({.sprite = SPRITE_MIDBOSS_ARM + limb.arm, .angle = heading_angle(limb.heading)});
}
