// Taking the final boss's pictures apart into the pool of pixel particles.
#include "bosses/final/particles.h"

#include "bosses/final/final_boss.h"
#include "render/draw_state.h"
#include "render/pixel_layout.h"
#include "render/sheets.h"

namespace {

// Copies pictures from the boss's sheet into a shared pool of particles, one entry for each pixel
// that shows. Entries built for an actor carry its serial and are freed by owner, while those of
// the burst carry PARTICLE_OWNER_BURST and are moved here until their life runs out. That owner
// tag is what keeps the two uses apart. Both builders place their pixels around draw_x and draw_y,
// so the actor must have been projected beforehand.
constexpr u16 WHITE = 0xFFFF;
constexpr int SUBPIXELS = 32;
constexpr int FULL_TURN = 3600;

// The picture that bursts is finer than the one that fights.
constexpr SheetRegion LARGE_LAST_FORM = {.left = 0, .width = 64, .height = 160};
// Offsets are divided by this, so the region of 64 by 160 covers 40 by 100 pixels on the screen.
constexpr double LARGE_PER_SCREEN_PIXEL = 1.6;

Vec3 step_at_tenths(int angle, double length) { return step_at_angle(angle / 10.0, length); }

u16 as_rgb565(u16 pixel) {
    if (pixel_format == platform::PixelFormat::RGB565) return pixel;
    Channels channels = LAYOUT_555.split(pixel);
    // Widens five bits to six by repeating the top bit at the bottom, so that 0 stays 0 and 31
    // becomes 63.
    channels.green = channels.green << 1 | channels.green >> 4;
    return LAYOUT_565.join(channels);
}

// Calls `place` for each pixel that shows, with its offset from the picture's centre, its colour, and the
// lowest free entry or null. Nothing is freed meanwhile, so one pass over the pool serves the whole picture.
void for_each_pixel(const SheetRegion& region, auto place) {
    auto entry = pixel_particles.begin();
    for (int row = 0; row < region.height; ++row) {
        for (int column = 0; column < region.width; ++column) {
            const u16 pixel = sheet_pixel(FINAL_BOSS_SHEET, region.left + column, row);
            // Skipped before the search, so an empty pixel takes no entry from the pool.
            if (pixel == 0) continue;
            while (entry != pixel_particles.end() && entry->alive) ++entry;
            // `place` must mark the entry alive, or the next pixel is handed the same one. A width
            // of 64 gives column offsets from -32 to 31.
            place(Vec2{column - region.width / 2, row - region.height / 2}, as_rgb565(pixel),
                  entry == pixel_particles.end() ? nullptr : &*entry);
        }
    }
}

void fly(PixelParticle& particle) {
    // Starting from 0 with a scroll speed of 0, the limit is 256: the last addition is made at
    // 255, and the fall stays at 260, about 8 pixels an update.
    if (particle.fall <= (scroll_speed + 8) * SUBPIXELS) particle.fall += 5;
    // The step is in 32nds of a pixel. A speed of 320 drops to 319 and gives 159.5, about 5
    // pixels. A burst particle lives 120 updates, so its speed cannot reach 0 first.
    const Vec3 step = step_at_tenths(particle.angle, --particle.speed / 2.0);
    particle.x = (particle.x * SUBPIXELS + step.x) / SUBPIXELS;
    particle.y = (particle.y * SUBPIXELS + step.y + particle.fall) / SUBPIXELS;
    if (--particle.life == 0) particle.alive = false;
}

}  // namespace

void build_unit_particles(const SheetRegion& region) {
    for_each_pixel(region, [](Vec2 offset, u16 colour, PixelParticle* entry) {
        // Both draws come before the test for a free entry, so a picture uses up the same random
        // numbers however full the pool is.
        const int distance = random_below(60);
        const Vec3 astray = step_at_tenths(random_below(FULL_TURN), distance);
        if (!entry) return;
        *entry = {.alive = true,
                  .owner = cur.serial,
                  .colour_from = WHITE,
                  .colour_to = colour,
                  .start_x = draw_x + astray.x,
                  .start_y = draw_y + astray.y,
                  .x = offset.x,
                  .y = offset.y};
    });
}

void release_pixel_particles(u16 owner) {
    for (PixelParticle& particle : pixel_particles) {
        if (particle.owner == owner) particle.alive = false;
    }
}

void build_particle_burst() {
    for_each_pixel(LARGE_LAST_FORM, [](Vec2 offset, u16 colour, PixelParticle* entry) {
        // Here a pixel without an entry makes no draws, so a fuller pool does shift the random
        // numbers that follow.
        if (!entry) return;
        *entry = {.alive = true,
                  .owner = PARTICLE_OWNER_BURST,
                  .colour_from = colour,
                  .colour_to = colour,
                  .x = truncated(draw_x + offset.x / LARGE_PER_SCREEN_PIXEL),
                  .y = truncated(draw_y + offset.y / LARGE_PER_SCREEN_PIXEL),
                  .life = 120};
        entry->angle = random_below(FULL_TURN);
        entry->speed = 320 + random_below(512);
    });
}

void update_particle_burst() {
    for (PixelParticle& particle : pixel_particles) {
        if (particle.alive && particle.owner == PARTICLE_OWNER_BURST) fly(particle);
    }
}
