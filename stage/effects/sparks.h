// Sparks, spinning fragments and streaks: the registers of ACTOR_SPARK, and how to spawn them.
#pragma once

#include "core/actors/actors.h"

enum SparkKind : u8 {
    SPARK_PIXEL = 0,
    SPARK_TWINKLING = 1,
    SPARK_FRAGMENT = 2,
    SPARK_STREAK = 8,
    SPARK_STREAK_TAIL = 9,
};
enum SparkColour : u16 { SPARK_WHITE, SPARK_YELLOW };

struct Spark {
    static constexpr int SUBUNITS = 32;
    static constexpr int FULL_TURN = 1440;

    Actor& self;
    u8& kind = self.b3;
    u8& life = self.b1;
    u8& age = self.b2;         // fades the colour
    u16& sub_x = self.w0;      // biased, in SUBUNITS
    u16& sub_y = self.w1;      // likewise
    u16& direction = self.w2;  // quarter degrees, clockwise from up
    u16& speed = self.w3;      // the spark dies when it stops
    u16& fall = self.w4;
    u16& colour = self.w5;

    // Fragments.
    u8& size = self.b4;
    s32& spin_x = self.d0;
    s32& spin_y = self.d1;
    s32& spin_z = self.d2;

    // A streak's tail: its other end, each biased by OLDER_BIAS.
    static constexpr s32 OLDER_BIAS = 10000;
    s32& older_x = self.d0;
    s32& older_y = self.d1;
};

// The directions that sparks may take: `first` + 0..`width` - 1.
struct SparkFan {
    int first, width;
};
constexpr SparkFan FAN_ALL_ROUND = {0, Spark::FULL_TURN};
constexpr SparkFan FAN_DOWNWARD = {540, 360};

// Makes the template a spark at `at`, without spawning it.
Spark prepare_spark(Vec3 at);
// One draw: half of all showers vanish where they touch something.
void roll_spark_class();
// Three draws: life, direction, speed.
void roll_spark_flight(SparkFan fan);
// Four draws: the three spins, then the size, `smallest` + 0..`spread` - 1.
void roll_fragment_shape(int smallest, int spread);

// A shower down the screen, as from a bullet's impact.
void spawn_spark_shower(Vec3 at, int count);
// Spawns the prepared spark as a streak. Three draws: life, speed, direction.
void spawn_streak(SparkFan fan);
