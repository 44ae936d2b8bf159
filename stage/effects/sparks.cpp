// Sparks, spinning fragments and streaks.
#include "stage/effects/sparks.h"

#include "core/actors/collision.h"
#include "core/data/random.h"
#include "render/display.h"
#include "render/geometry.h"
#include "render/palette.h"
#include "render/queue.h"
#include "stage/behaviours.h"
#include "stage/motion.h"

namespace {

// Flies and draws small sparks, all of them one actor type whose kind selects the path through
// update_spark(). Specks move, fade and are drawn as a pixel or a spinning triangle. A streak
// draws a line from its last position to its new one, and spawns a tail that redraws the segment
// before it while it fades. The spawning functions fill in the shared `spawn` template, which has
// to be complete before spawn_actor() is called.
constexpr u16 FRAGMENT_COLOUR = 0xE7FE;

// Full brightness, 255, gives the levels 7, 7 and 3, and anything below 32 gives 0, 0 and 0.
int grey_colour(int brightness) { return palette_colour(brightness / 32, brightness / 32, brightness / 64); }

int pixel_colour(Spark spark) {
    const int brightness = 255 - spark.age;
    const int colour = spark.colour == SPARK_YELLOW ? palette_colour(brightness / 32, brightness / 48, 0)
                                                    : grey_colour(brightness);
    // A step of green keeps a spark off the palette's first and last ten entries.
    if (colour >= 1 && colour <= 9) return colour + palette_colour(0, 1, 0);
    // The entries 246 to 255 step down as 1 to 9 step up; colour 0 passes through unchanged.
    return colour > 245 ? colour - palette_colour(0, 1, 0) : colour;
}

// Stops at 255, since the age is a byte that would otherwise wrap and make a faded spark bright
// again. It also keeps 255 - age from going negative.
void grow_older(Spark spark, int by) { spark.age = std::min(255, spark.age + by); }

void fly(Spark spark, double pace, int ageing) {
    // Gravity adds 5/32 of a unit per update to the fall. The limit follows the scrolling: at
    // scroll_speed 0 it is 8 * 32 = 256, so the fall ends at no more than 261.
    if (spark.fall <= (scroll_speed + 8) * Spark::SUBUNITS) spark.fall += 5;
    if (--spark.speed == 0) remove_self();
    if (--spark.life == 0) remove_self();
    grow_older(spark, ageing);
    // The direction is in quarter degrees, so 540 stands for 135 degrees.
    const Vec3 step = step_at_angle(spark.direction / 4.0, spark.speed * pace);
    spark.sub_x += step.x;
    spark.sub_y += step.y + spark.fall;
    // The bias comes off before the division, so that positions left of or above the centre come
    // out negative. The remainder stays in sub_x, and slow sparks still get ahead.
    cur.x = unbiased(spark.sub_x) / Spark::SUBUNITS;
    cur.y = unbiased(spark.sub_y) / Spark::SUBUNITS;
}

void project_or_vanish() {
    project_current_actor();
    if (draw_x < 0 || draw_x > SCREEN_WIDTH || draw_y < 0 || draw_y > SCREEN_HEIGHT) remove_self();
}

void draw_dot(Vec2 at, s32 depth, int colour) {
    draw_sprite({.flags = DRAW_FLAG_REUSABLE,
                 .sprite = SPRITE_PIXEL,
                 .kind = DRAW_PIXEL,
                 .at = at,
                 .depth = depth,
                 .scale = 100,
                 .colour = colour});
}

void draw_twinkle(Spark spark) {
    // Shifts depth, y and x by -1 to 1 each. The draws are taken in this order, and another order
    // would hand the axes different random numbers.
    const s32 depth = draw_depth + random_below(3) - 1;
    const s32 y = draw_y + random_below(3) - 1;
    const s32 x = draw_x + random_below(3) - 1;
    // Dims at half the rate of the spark itself: at age 200 the brightness is 155, against 55 for
    // the dot.
    draw_dot({x, y}, depth, grey_colour(255 - spark.age / 2));
}

void draw_fragment(Spark spark) {
    // Turns 6 degrees per drawing and advances the spin it is given: 0 gives 360, 59 gives 6, and
    // 60 begins again at 360.
    const auto next_angle = [](s32& spin) { return 360 - 6 * (spin++ % 60); };
    const s32 size = spark.size;
    submit_actor_triangle_pts(
        {.points = {{{-size, -size, 0}, {size, -size, 0}, {-size, size, 0}}},
         .rotation = {next_angle(spark.spin_x), next_angle(spark.spin_y), next_angle(spark.spin_z)},
         .colour = FRAGMENT_COLOUR,
         .flags = POLY_TWO_SIDED | POLY_FLIP_LIT});
}

void update_speck(Spark spark) {
    fly(spark, 0.5, 2);
    project_or_vanish();
    if (spark.kind == SPARK_FRAGMENT) return draw_fragment(spark);
    draw_dot({draw_x, draw_y}, draw_depth, pixel_colour(spark));
    if (spark.kind == SPARK_TWINKLING) draw_twinkle(spark);
}

void draw_streak_from(Vec3 older, Spark spark) {
    project_view_point(older);
    // Has to be saved here, because projecting the spark itself overwrites draw_x and draw_y.
    const Vec2 start = {draw_x, draw_y};
    project_or_vanish();
    const int brightness = 255 - spark.age;
    const int colour = palette_colour(brightness / 48, brightness / 64, 0);
    draw_line({.kind = DRAW_LINE_ADDITIVE,
               .from = start,
               .to = {draw_x, draw_y},
               .from_colour = colour,
               .to_colour = colour});
}

// A streak keeps its previous point in the fine position, and leaves each segment behind as a tail.
void update_streak(Spark head) {
    const Vec3 start = cur.position();
    Spark tail{spawn};
    spawn.type = ACTOR_SPARK;
    spawn.set_position(start);
    tail.kind = SPARK_STREAK_TAIL;
    tail.age = head.age;
    // A tail does not fly; its speed counts updates instead. It is drawn twice, at the head's age
    // plus 48 and plus 96, and removed in the second.
    tail.speed = 2;
    tail.older_x = cur.fine_x / FINE_UNITS + Spark::OLDER_BIAS;
    tail.older_y = cur.fine_y / FINE_UNITS + Spark::OLDER_BIAS;
    spawn_actor();

    // Comes after the tail has taken the older point, because this replaces the fine position with
    // the present one, ready for the next update's tail.
    jump_to(start);
    fly(head, 1.8, 32);
    draw_streak_from(start, head);
}

void update_streak_tail(Spark tail) {
    // The tail is still drawn below in the update that removes it.
    if (--tail.speed == 0) remove_self();
    grow_older(tail, 48);
    draw_streak_from({tail.older_x - Spark::OLDER_BIAS, tail.older_y - Spark::OLDER_BIAS, cur.z}, tail);
}

}  // namespace

void update_spark() {
    if (cur.has(ACTOR_FLAG_HIT)) return remove_self();
    const Spark spark{cur};
    switch (spark.kind) {
        case SPARK_PIXEL:
        case SPARK_TWINKLING:
        case SPARK_FRAGMENT: return update_speck(spark);
        case SPARK_STREAK: return update_streak(spark);
        case SPARK_STREAK_TAIL: return update_streak_tail(spark);
    }
}

Spark prepare_spark(Vec3 at) {
    Spark spark{spawn};
    spawn.type = ACTOR_SPARK;
    spawn.set_position(at);
    // fly() derives the position from these two, so without them the spark would leave `at` on its
    // first update. An x of 10 is stored as 320 plus the bias.
    spark.sub_x = biased(at.x * Spark::SUBUNITS);
    spark.sub_y = biased(at.y * Spark::SUBUNITS);
    return spark;
}

void roll_spark_class() {
    spawn.collision_class = random_below(2) == 1 ? u16{COLLIDE_ZONE_HURT} : CLASS_NONE;
}

void roll_spark_flight(SparkFan fan) {
    Spark spark{spawn};
    // Even numbers from 32 to 94. An age that grows by 2 per update gains at most 188 in that
    // time, so a speck that starts at age 0 is gone before it is fully dark.
    spark.life = 32 + 2 * random_below(32);
    spark.direction = fan.first + random_below(fan.width);
    spark.speed = 2 * random_below(128);
}

void roll_fragment_shape(int smallest, int spread) {
    Spark spark{spawn};
    spark.spin_x = random_below(60);
    spark.spin_y = random_below(60);
    spark.spin_z = random_below(60);
    spark.size = smallest + random_below(spread);
}

void spawn_spark_shower(Vec3 at, int count) {
    prepare_spark(at);
    // Rolled once, outside the loop, so that the whole shower collides or none of it does. The
    // loop rerolls only the flight and relies on the template keeping the rest.
    roll_spark_class();
    for (int i = 0; i < count; ++i) {
        roll_spark_flight(FAN_DOWNWARD);
        spawn_actor();
    }
}

void spawn_streak(SparkFan fan) {
    Spark streak{spawn};
    streak.kind = SPARK_STREAK;
    streak.life = 7 + random_below(4);
    // Speed drops by 1 per update, so with a life of 10 at most it is the life that ends a streak.
    // At 400 the first step is 399 * 1.8 / 32, about 22 units.
    streak.speed = 400 + random_below(256);
    streak.direction = fan.first + random_below(fan.width);
    spawn_actor();
}
