// What the life of every boss is made of.
#include "bosses/boss.h"

#include "core/actors/hits.h"
#include "core/actors/script_reader.h"
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "stage/director.h"
#include "stage/effects/effects.h"

// The test is for equality, so the death starts only in an update that sees exactly this time. A
// boss already dying is left alone, or its clock would start over.
void time_out_at(int time_left) {
    if (stage_time_left != time_left || cur.dying()) return;
    Death{cur}.clock = 0;
    cur.flags |= ACTOR_FLAG_DYING;
}

// A dying actor returns before survives_hits is reached, so KILLED cannot follow DYING.
Fate take_hits(s32 points) {
    if (cur.dying()) return Fate::DYING;
    return survives_hits(points) ? Fate::ALIVE : Fate::KILLED;
}

void end_boss_fight() {
    remove_self();
    if (stage_number == STAGE_BOSS_BATTLE) {
        script_hold = false;
    } else {
        clear_stage();
    }
}

void spawn_gun_glow(Vec3 at) { spawn_fireball({.at = at, .frame = 4, .glow = GLOW_ORANGE}); }

void play_gun_rattle(int pan) {
    // Adding 0 to 2 to the first slot needs the three machine-gun slots to stay consecutive.
    play_sound(static_cast<SoundSlot>(SOUND_SLOT_MG0 + random_below(3)), 500, pan);
}

void play_launch_sound(int pan) { play_sound(SOUND_SLOT_SHOT3, -500, pan); }
