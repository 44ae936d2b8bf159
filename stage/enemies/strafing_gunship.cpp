// The strafing gunship: hangs above the player, empties its twin guns, sidesteps, and comes back.
#include "core/data/random.h"
#include "core/data/scene.h"
#include "stage/behaviours.h"
#include "stage/effects/effects.h"
#include "stage/enemies/dasher.h"
#include "stage/projectiles/bullets.h"

namespace {

// Keeps a craft above the player by rewriting its Steering targets and leaving the movement to
// approach_plane or steer. Once in place it alternates between bursts of 30 shots and sidesteps,
// with hover handling the height in both. When its age passes 750 updates, hover sends it off the
// bottom from either state. shots and sidestep_clock are one register, w6, so each change between
// the two states has to clear it.
enum State : u8 { APPROACHING, STRAFING, SIDESTEPPING };

constexpr int BURST_LENGTH = 30;
constexpr int TIME_TO_LEAVE = 750;
constexpr int STRAFING_KILL_BONUS = 200;

struct Gunship {
    Actor& self;
    u8& state = self.b0;
    u8& gun_heading = self.b1;
    u16& target_x = self.w3;  // of its Steering
    u16& target_y = self.w4;
    u16& shots = self.w6;
    u16& sidestep_clock = self.w6;
    s32& age = self.d0;
};

// 120 above the player, but no higher than the top of the screen.
int station_height() { return std::max(player_y, 40) - 120; }

void approach_player(Gunship gunship) {
    gunship.target_x = biased(player_x);
    gunship.target_y = biased(station_height());
    if (approach_plane(LIGHT_HANDLING)) gunship.state = STRAFING;
}

void hover(Gunship gunship) {
    const bool leaving = gunship.age > TIME_TO_LEAVE;
    // A new height within 40 of the station is picked on each update, so the craft keeps bobbing.
    // 512 lies beyond the point of removal, so a leaving craft does not stop short of it.
    gunship.target_y = biased(leaving ? 512 : station_height() - 40 + random_below(80));
    steer(LIGHT_HANDLING);
    if (leaving && cur.y > 320) remove_self();
}

void fire_next_gun(Gunship gunship) {
    spawn_bullet({.at = muzzle(gunship.shots % 2 == 1 ? -8 : 8),
                  .heading = gunship.gun_heading,
                  .speed = 28,
                  .quarter_speed = true,
                  .look = LOOK_ORB,
                  .size = 30,
                  .body = bullet_body({3, 3, 3}, 80)});
    spawn_orb_flash();
    ++gunship.shots;
}

void strafe(Gunship gunship) {
    gunship.target_x = biased(player_x - 40 + random_below(80));
    hover(gunship);
    const bool lined_up = cur.x >= player_x - 32 && cur.x < player_x + 32;
    // Lining up matters just for the first shot; after that the burst runs on, one shot an update,
    // wherever the player goes.
    if (lined_up || gunship.shots > 0) fire_next_gun(gunship);
    if (gunship.shots < BURST_LENGTH) return;

    // The new x falls in 80 to 159 or in -160 to -81, well off the centre.
    const int far_side = random_below(2) == 1 ? 80 : -160;
    gunship.target_x = biased(far_side + random_below(80));
    gunship.sidestep_clock = 0;
    gunship.state = SIDESTEPPING;
}

void sidestep(Gunship gunship) {
    hover(gunship);
    if (++gunship.sidestep_clock > 50) {
        // The register holds 51 here; left at that, strafe would take the burst as already spent.
        gunship.shots = 0;
        gunship.state = STRAFING;
    }
}

}  // namespace

void update_strafing_gunship() {
    const Gunship gunship{cur};
    if (!craft_survives(heavy_hull(gunship.state == STRAFING ? STRAFING_KILL_BONUS : 0))) return;
    ++gunship.age;
    switch (gunship.state) {
        case APPROACHING: approach_player(gunship); break;
        case STRAFING: strafe(gunship); break;
        case SIDESTEPPING: sidestep(gunship); break;
    }
    draw_craft_in_haze({.sprite = SPRITE_STRAFING_GUNSHIP + scene_tick % 2});
}
