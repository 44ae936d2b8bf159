// The pieces of landscape that the backgrounds place.
#pragma once

#include "core/actors/actors.h"

// A sprite that stands in the world and is seen through the camera.
struct Scenery {
    static constexpr u8 KEEPS_ITS_SIZE = 255;

    Actor& self;
    u8& sprite = self.b0;
    u8& kind = self.b1;
    u8& sizing = self.b3;
    u16& size = self.w0;
    u16& limit_x = self.w1;  // how far from the screen's centre it is still drawn
    u16& limit_y = self.w2;

    // On a ring around the line of flight.
    u16& radius = self.w3;
    u16& angle = self.w4;
};

// Projects the current actor, and gives it full size if it keeps it. False when it is out of sight.
bool project_scenery(Scenery scenery);
void draw_scenery(int sprite, int kind, s32 depth_offset = 0);
// Puts the current actor on a circle around the y axis.
void place_on_ring(int degrees, s32 radius);

struct SceneryOrder {
    int sprite;
    DrawKind kind = DRAW_KEYED;
    Vec3 at;
    int size;
    int limit_y;
};
void spawn_scenery_sprite(const SceneryOrder& order);

struct RingOrder {
    int sprite;
    s32 y;
    int size;  // in hundreds, like the radius
    int limit_x;
    int radius;
    int angle;
};
void spawn_ring_scenery(const RingOrder& order);

// The two halves of the ocean as seen from very high up.
void spawn_backdrop_planes();
void spawn_drift_particle(int variant, Vec3 at);
void spawn_lightning(Vec3 at, int heading, int segments);

enum FlybyKind : u8 { FLYBY_SPINNING, FLYBY_TUMBLING };
void spawn_model_flyby(FlybyKind kind, Vec3 at);
