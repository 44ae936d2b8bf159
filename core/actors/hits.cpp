// Taking a hit: damage, death and score.
#include "core/actors/hits.h"

#include "core/actors/collision.h"
#include "core/data/run_state.h"
#include "core/data/scene.h"
#include "core/data/stage_state.h"

namespace {

// The tint climbs to 50 within each band of hit points, so that even a boss shows progress.
u16 tint_for(u16 hp) {
    // A band covers hit points up to `up_to`, and the tint loses one step for each `hp_per_step`
    // of them.
    struct Band {
        int up_to, hp_per_step;
    };
    constexpr Band BANDS[] = {{50, 1},   {100, 2},   {200, 4},   {300, 6},     {400, 8},     {500, 10},
                              {600, 12}, {1000, 20}, {2500, 50}, {10000, 400}, {50000, 1000}};
    for (const Band& band : BANDS) {
        // The first band that reaches `hp` decides, so the table must stay in rising order. With
        // 150 hit points the band up to 200 gives 50 - 150 / 4 = 13. No quotient in the table
        // exceeds 50, so the result can't go negative.
        if (hp <= band.up_to) return 50 - hp / band.hp_per_step;
    }
    // HP_DEAD, being 65535, lies above the last band, so an actor killed just now gets the full
    // tint.
    return 50;
}

void score_with_popup(s32 points, KillBonus popup) {
    add_score(points);
    spawn.flags = 0;
    spawn.type = ACTOR_KILL_BONUS_POPUP;
    spawn.set_position(cur.position());
    spawn.b0 = 0;
    spawn.b1 = popup;
    spawn.collision_class = CLASS_NONE;
    spawn_actor();
}

// The nearest tier is tested first. A vulcan kill at range 45 fails the test for 30, passes the
// one for 50 and pays four times the points. Beyond 80 the plain points are added without a popup.
void score_kill(s32 points, const ActorSnapshot& attacker) {
    if (attacker.type == ACTOR_EFFECT) return score_with_popup(2 * points, BONUS_BLAST);
    if (attacker.type == ACTOR_PLAYER_SHOT && attacker.b0 == SHOT_VULCAN) {
        const Vec3 gap = actors[player_slot].position() - cur.position();
        const s32 range = vector_length(gap.x, gap.y, gap.z);
        if (range <= 30) return score_with_popup(8 * points, BONUS_TIMES_8);
        if (range <= 50) return score_with_popup(4 * points, BONUS_TIMES_4);
        if (range <= 80) return score_with_popup(2 * points, BONUS_TIMES_2);
    }
    add_score(points);
}

void die(s32 points) {
    cur.w2 = 0;  // dying behaviours count their death in it
    const ActorSnapshot& attacker = actor_snapshots[cur.hit_by];
    if (attacker.collision_class & COLLIDE_PLAYER_ATTACK) {
        report_to_group(GroupNews::SHOT_DOWN);
        score_kill(points, attacker);
    } else {
        report_to_group(GroupNews::GONE);
    }
}

}  // namespace

// The mask works on bits and does not subtract. With 0xF0 in the high byte of the victim's power,
// 0x0F is left, and an attack of 0x35 deals 0x05.
int damage_from_attacker() { return actor_snapshots[cur.hit_by].power & (255 - (cur.power >> 8)); }

// Damage equal to the hit points leaves the actor alive at 0. It takes more than that to kill,
// which also keeps the subtraction from wrapping.
bool lose_hit_points(int damage) {
    if (damage <= cur.hp) {
        cur.hp -= damage;
        return false;
    }
    cur.hp = HP_DEAD;
    cur.flags |= ACTOR_FLAG_DYING;
    return true;
}

void apply_hits_and_score(s32 points) {
    damage_tint = 0;
    // While first_of_pair() is false the mark stays set for a later call, and the tint is 0.
    if (cur.has(ACTOR_FLAG_HIT) && first_of_pair()) {
        cur_hit_flash = cur_hit_flash == DRAW_KEYED ? DRAW_TRANSLUCENT : DRAW_ROTATED_TRANSLUCENT;
        cur.flags &= ~ACTOR_FLAG_HIT;
        const int damage = damage_from_attacker();
        // Armour that masks out everything still lets the flash change and uses up the mark, but
        // shows no tint.
        if (damage == 0) return;
        if (lose_hit_points(damage)) die(points);
    }
    damage_tint = tint_for(cur.hp);
}

void pay_bonus(s32 amount, int updates_shown) {
    bonus_value = amount;
    bonus_display_ticks = updates_shown;
    add_score(amount);
}
