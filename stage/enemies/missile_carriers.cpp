// The rising launcher, which slides in backward and climbs away firing, and the pod full of missiles.
#include <span>

#include "core/actors/hits.h"
#include "core/audio/sound.h"
#include "core/data/graphics_level.h"
#include "core/data/random.h"
#include "stage/behaviours.h"
#include "stage/effects/effects.h"
#include "stage/enemies/craft.h"
#include "stage/enemies/enemies.h"
#include "stage/projectiles/missiles.h"

namespace {

// Moves two carriers of guided missiles and decides when they let them go. The launcher's speed
// runs down from positive to negative, which turns a slide down the screen into a climb, and it
// launches pairs at set speeds on the way. The pod falls, either from the start or after soaring
// far above the screen, and bursts into four missiles when it is shot down or nears the player.
// Both keep their speed as a biased byte, read through signed_speed.
struct Warhead {
    int nose, launch_heading, speed;
};
constexpr Warhead SHOT_DOWN_BURST[] = {{28, 8, 12}, {32, 2, 12}, {32, 56, 12}, {32, 62, 12}};
constexpr Warhead PROXIMITY_BURST[] = {{28, 8, 10}, {32, 2, 12}, {34, 56, 10}, {32, 62, 12}};

int signed_speed(Carrier carrier) { return unbiased_byte(carrier.speed); }

// 150 thousandths is the 0.15 unit that the speed counts in, so a falling pod's 60 makes 9 units
// an update.
void glide(Carrier carrier) { fine_move(carrier.heading, signed_speed(carrier) * 150); }

// The top is left out because a pod may rise to -500 before it turns, and the launcher has its own
// limit at -320.
bool below_or_beside_field() { return cur.x >= 180 || cur.x < -180 || cur.y >= 180; }

void burn_downward(Vec3 from, int heading) {
    spawn_smoke(
        {.kind = EFFECT_FLARE, .at = from + step_along(heading, 20), .heading = HEADING_DOWN, .speed = 7});
}

// Returns the frame to show.
int slide_and_climb(Carrier launcher) {
    // A launcher that starts at 20 reaches 0 on its 20th update, and counts as climbing from then
    // on.
    --launcher.speed;
    const bool climbing = signed_speed(launcher) <= 0;
    const Vec3 start = cur.position();
    if (climbing) burn_downward(start, launcher.heading);
    glide(launcher);
    if (below_or_beside_field() || cur.y < -320) remove_self();
    if (!climbing || !effects_on(EFFECTS_ENEMY)) return 0;
    const int flicker = 2 - random_below(2);
    burn_downward(midpoint(start, cur.position()), HEADING_DOWN);
    return flicker;
}

void burst(std::span<const Warhead> warheads, int power) {
    spawn_explosion_coloured();
    play_sound(SOUND_SLOT_SHOT3, -500);
    for (const Warhead& warhead : warheads) {
        spawn_guided_missile({.nose = warhead.nose,
                              .launch_heading = warhead.launch_heading,
                              .speed = warhead.speed,
                              .look = GUIDED_GLOWING,
                              .body = enemy_body({6, 6, 6}, power, 120)});
    }
    spawn_muzzle_flash();
    remove_self();
}

void fall(Carrier pod) {
    glide(pod);
    if (distance_to_player() < 150) burst(PROXIMITY_BURST, 150);
    if (below_or_beside_field()) remove_self();
}

// Fired up by a boss, it turns round far above the screen.
void soar(Carrier pod) {
    glide(pod);
    pod.speed += 2;
    if (cur.y >= -500) return;
    cur.z = PLAYER_PLANE;
    pod.speed = Carrier::POD_FALL_SPEED;
    pod.heading = opposite(pod.heading);
    pod.state = Carrier::FALLING;
}

}  // namespace

void update_rising_launcher() {
    if (!craft_survives({.points = 250})) return;
    const Carrier launcher{cur};
    const int frame = slide_and_climb(launcher);
    // The speed drops by one each update, so each value is met once: a sure pair at -6, and an
    // even chance of another at -12, six updates later.
    if (signed_speed(launcher) == -6 || (signed_speed(launcher) == -12 && one_in(2))) {
        launch_guided_pair({.nose = 28, .look = GUIDED_GLOWING, .body = enemy_body({6, 6, 6}, 80, 120)});
    }
    launcher.heading = HEADING_DOWN;
    draw_craft({.sprite = SPRITE_JET_DART + frame, .angle = nose_angle(HEADING_UP)});
}

void update_missile_pod() {
    // Comes before the hit test, so a pod that is already dying goes without a burst.
    if (cur.dying()) return remove_self();
    if (!survives_hits(300)) return burst(SHOT_DOWN_BURST, 80);
    const Carrier pod{cur};
    if (pod.state == Carrier::FALLING) {
        fall(pod);
    } else {
        soar(pod);
    }
    project_current_actor();
    draw_sprite({.sprite = SPRITE_MISSILE_POD, .kind = DRAW_ROTATED, .angle = nose_angle(pod.heading)});
}
