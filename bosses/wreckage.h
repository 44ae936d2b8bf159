// How bosses and their parts blow up. All of it happens at the current actor.
#pragma once

#include "core/actors/actors.h"

// A part or a minion blown apart.
void part_burst();

// One update of a dying boss: a bang on odd counts of its death clock, then all of the next.
void boss_debris_burst(int flame_length = 20);
// A jolt and two fireballs.
void throw_fireballs();
// The same, and three pieces of burning debris.
void throw_fire_and_debris();
// All that, and two crawling flames.
void throw_boss_debris(int flame_length = 20);
// One draw: a harmless flame that crawls away until it leaves the screen.
void spawn_crawling_flame(int length = 20);

// The flash over the whole picture, in the form that suits the renderer or always in software.
void boss_white_flash();
void boss_white_flash_in_software();
void boss_faint_flash();

// The two sounds of a very large blast.
void play_great_blast();
// The climax of a boss's death: the music stops for those sounds and the flash.
void last_blast(void (*flash)() = boss_white_flash);

enum RingStyle { RING_PLAIN, RING_RIMMED };
struct EndRingOrder {
    Vec3 at = cur.position() - Vec3{0, 0, 1};
    int radius;
    RingStyle style;
    u16 colour = 0x8417;  // RGB565
    u16 rim_colour = 0x420B;
};
void spawn_end_ring(const EndRingOrder& order);
