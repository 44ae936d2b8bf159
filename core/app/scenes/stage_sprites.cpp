// Where the sprites of each stage lie on its sheets. A sprite without a centre and a size is its whole sheet.
// Those with a bare number are scenery that no stage puts up at present.
#include "core/app/scenes/stage_sprites.h"

namespace {

// A square of the last sheet, which only the boss battle fills.
constexpr SpriteId SPRITE_SPARE_TILE = 640;

// Adds the flagship to a stage's own sprites, for the ocean and the boss battle. NEAR and
// BURNT_RIGHT are both cut from the top left of sheet 3, so which of them looks right depends on
// the bitmap that the stage's late sheets have put there. Both stages must therefore keep sheets
// 2, 3 and 6 for the ship at the times when it is shown.
std::vector<SpriteStrip> with_flagship(std::vector<SpriteStrip> sprites) {
    // A strip has one size for all its frames, so each row of bays takes two entries: a first
    // piece 40 wide at x 0 to 40, then two pieces 60 wide at 40 to 100 and 100 to 160. Together
    // they use three consecutive ids, the bay's id and the two after it.
    constexpr SpriteStrip FLAGSHIP[] = {
        {.id = SPRITE_FLAGSHIP_FAR, .sheet = 2, .centre = {160, 100}, .size = {320, 200}},
        {.id = SPRITE_FLAGSHIP_FAR_BAY, .sheet = 2, .centre = {20, 220}, .size = {40, 40}},
        {.id = SPRITE_FLAGSHIP_FAR_BAY + 1, .sheet = 2, .centre = {70, 220}, .size = {60, 40}, .frames = 2},
        {.id = SPRITE_FLAGSHIP_NEAR, .sheet = 3, .centre = {160, 100}, .size = {320, 200}},
        {.id = SPRITE_FLAGSHIP_NEAR_BAY, .sheet = 3, .centre = {20, 220}, .size = {40, 40}},
        {.id = SPRITE_FLAGSHIP_NEAR_BAY + 1, .sheet = 3, .centre = {70, 220}, .size = {60, 40}, .frames = 2},
        {.id = SPRITE_FLAGSHIP_BURNT_LEFT, .sheet = 6, .centre = {120, 100}, .size = {240, 200}},
        {.id = SPRITE_FLAGSHIP_BURNT_RIGHT, .sheet = 3, .centre = {120, 100}, .size = {240, 200}},
    };
    sprites.insert(sprites.end(), std::begin(FLAGSHIP), std::end(FLAGSHIP));
    return sprites;
}

}  // namespace

// The tumbler is a grid of three rows of four, one strip to a row, with the ids running on from
// row to row. SPRITE_ORBIT_TUMBLER + 6 is thus the third frame of the second row, centred at x 40
// + 2 * 80 = 200 and y 120. The boss is built the same way from two rows of two, and the armour
// lies to the right of them, from x 192.
std::vector<SpriteStrip> orbit_sprites() {
    return {
        {.id = SPRITE_ORBIT_SKY, .sheet = 4},
        {.id = SPRITE_ORBIT_PLANET, .sheet = 5},
        {.id = SPRITE_ORBIT_STATION, .sheet = 3, .centre = {80, 18}, .size = {160, 36}},
        {.id = SPRITE_ORBIT_STATION + 1, .sheet = 3, .centre = {80, 50}, .size = {160, 28}},
        {.id = SPRITE_ORBIT_LARGE_DEBRIS, .sheet = 3, .centre = {40, 200}, .size = {80, 80}, .frames = 3},
        {.id = SPRITE_ORBIT_SMALL_DEBRIS, .sheet = 3, .centre = {260, 180}, .size = {40, 40}, .frames = 2},
        {.id = SPRITE_ORBIT_SMALL_DEBRIS + 2,
         .sheet = 3,
         .centre = {260, 220},
         .size = {40, 40},
         .frames = 2},
        {.id = SPRITE_GLOBE, .sheet = 2, .centre = {80, 160}, .size = {160, 160}, .frames = 2},
        {.id = SPRITE_ORBIT_BOSS_ARMOUR, .sheet = 7, .centre = {256, 80}, .size = {128, 160}},
        {.id = SPRITE_ORBIT_BOSS, .sheet = 7, .centre = {44, 48}, .size = {88, 96}, .frames = 2},
        {.id = SPRITE_ORBIT_BOSS + 2, .sheet = 7, .centre = {44, 144}, .size = {88, 96}, .frames = 2},
        {.id = SPRITE_ORBIT_TUMBLER, .sheet = 6, .centre = {40, 40}, .size = {80, 80}, .frames = 4},
        {.id = SPRITE_ORBIT_TUMBLER + 4, .sheet = 6, .centre = {40, 120}, .size = {80, 80}, .frames = 4},
        {.id = SPRITE_ORBIT_TUMBLER + 8, .sheet = 6, .centre = {40, 200}, .size = {80, 80}, .frames = 4},
        {.id = SPRITE_SPARE_TILE, .sheet = 9, .centre = {120, 40}, .size = {80, 80}},
    };
}

// The clouds take thirteen ids without a gap: three single ones, then strips of 3, 4 and 3 frames
// that start at + 3, + 6 and + 10. Changing a frame count means moving the offsets after it. The
// high views are the whole of sheets 3 and 6, which the flagship also uses, so they show the sea
// only until the late sheets replace those bitmaps.
std::vector<SpriteStrip> ocean_sprites() {
    return with_flagship({
        {.id = SPRITE_OCEAN_SEA, .sheet = 5, .centre = {160, 80}, .size = {320, 160}},
        {.id = SPRITE_OCEAN_HIGH_VIEW, .sheet = 3},
        {.id = SPRITE_OCEAN_HIGH_VIEW + 1, .sheet = 6},
        {.id = SPRITE_CLOUD, .sheet = 4, .centre = {80, 100}, .size = {160, 80}},
        {.id = SPRITE_CLOUD + 1, .sheet = 4, .centre = {260, 45}, .size = {120, 90}},
        {.id = SPRITE_CLOUD + 2, .sheet = 4, .centre = {50, 165}, .size = {100, 50}},
        {.id = SPRITE_CLOUD + 3, .sheet = 4, .centre = {30, 40}, .size = {60, 30}, .frames = 3},
        {.id = SPRITE_CLOUD + 6, .sheet = 4, .centre = {10, 10}, .size = {20, 20}, .frames = 4},
        {.id = SPRITE_CLOUD + 10, .sheet = 4, .centre = {100, 10}, .size = {40, 20}, .frames = 3},
        {.id = SPRITE_WARSHIP, .sheet = 5, .centre = {80, 200}, .size = {160, 80}},
        {.id = SPRITE_WARSHIP_HAZY, .sheet = 5, .centre = {240, 200}, .size = {160, 80}},
        {.id = SPRITE_ROCKET, .sheet = 4, .centre = {260, 200}, .size = {40, 80}},
        {.id = SPRITE_ROCKET_BURNING, .sheet = 4, .centre = {300, 200}, .size = {40, 80}},
        {.id = SPRITE_SPARE_TILE, .sheet = 9, .centre = {40, 120}, .size = {80, 80}},
    });
}

// A strip claims an id for each frame, so the bare numbers leave room: the one at 200 runs to 207,
// the one at 224 to 231, and 198 takes 199 as well. The two boom sprites are the left thirds of
// the two frames of 210, x 0 to 50 and 150 to 200. The boss halves cover parts of sheets 2 and 3
// where scenery also lies, and rely on the late sheets for their bitmaps.
std::vector<SpriteStrip> tower_sprites() {
    return {
        {.id = 200, .sheet = 6, .centre = {20, 18}, .size = {40, 36}, .frames = 8},
        {.id = 224, .sheet = 6, .centre = {20, 54}, .size = {40, 36}, .frames = 8},
        {.id = 212, .sheet = 6, .centre = {40, 108}, .size = {80, 72}, .frames = 2},
        {.id = SPRITE_TOWER_BOOM, .sheet = 6, .centre = {25, 216}, .size = {50, 48}},
        {.id = SPRITE_TOWER_BOOM + 1, .sheet = 6, .centre = {175, 216}, .size = {50, 48}},
        {.id = 210, .sheet = 6, .centre = {75, 216}, .size = {150, 48}, .frames = 2},
        {.id = 192, .sheet = 2, .centre = {160, 90}, .size = {320, 180}},
        {.id = 193, .sheet = 3, .centre = {160, 180}, .size = {320, 120}},
        {.id = 194, .sheet = 2, .centre = {60, 210}, .size = {120, 60}},
        {.id = 195, .sheet = 3, .centre = {160, 45}, .size = {320, 90}},
        {.id = SPRITE_TOWER_BACKDROP, .sheet = 5, .centre = {160, 192}, .size = {320, 96}},
        {.id = 197, .sheet = 4},
        {.id = 198, .sheet = 5, .centre = {180, 60}, .size = {40, 120}, .frames = 2},
        {.id = 216, .sheet = 5, .centre = {260, 60}, .size = {40, 120}, .frames = 2},
        {.id = SPRITE_TOWER_BOSS_TOP, .sheet = 2, .centre = {108, 120}, .size = {216, 240}},
        {.id = SPRITE_TOWER_BOSS_BOTTOM, .sheet = 3, .centre = {108, 120}, .size = {216, 240}},
        {.id = SPRITE_SPARE_TILE, .sheet = 9, .centre = {200, 40}, .size = {80, 80}},
    };
}

// Several numbers here mean something else in the tower: 200 is a run of eight frames there and of
// four here. That works because load_assets replaces the sprites of the stage before. Pieces may
// also overlap on the sheet: 204 spans x 120 to 160 and y 0 to 64, and its top 40 rows are the
// last frame of strip 200, id 203.
std::vector<SpriteStrip> trial_sprites() {
    return {
        {.id = 193, .sheet = 3},
        {.id = 200, .sheet = 6, .centre = {20, 20}, .size = {40, 40}, .frames = 4},
        {.id = 208, .sheet = 6, .centre = {40, 60}, .size = {80, 40}},
        {.id = 204, .sheet = 6, .centre = {140, 32}, .size = {40, 64}},
        {.id = 205, .sheet = 6, .centre = {180, 20}, .size = {40, 40}},
        {.id = 206, .sheet = 6, .centre = {24, 108}, .size = {48, 64}},
        {.id = 207, .sheet = 6, .centre = {32, 208}, .size = {64, 64}},
        {.id = 214, .sheet = 6, .centre = {90, 56}, .size = {20, 32}},
        {.id = 215, .sheet = 6, .centre = {110, 50}, .size = {20, 20}},
        {.id = 216, .sheet = 6, .centre = {172, 56}, .size = {24, 32}},
        {.id = 217, .sheet = 6, .centre = {80, 224}, .size = {32, 32}},
    };
}

// Ids 201 and 202 are the same squares as in the trial, x 40 to 80 and 80 to 120. They are read
// from sheet 9 instead of 6, because this stage loads IDB_TEX0 there and needs sheet 6 for its
// bosses.
std::vector<SpriteStrip> boss_battle_sprites() {
    return with_flagship({
        {.id = SPRITE_OCEAN_HIGH_VIEW, .sheet = 3},
        {.id = 201, .sheet = 9, .centre = {60, 20}, .size = {40, 40}, .frames = 2},
    });
}

// Strips run only sideways, so the three valley floors, stacked at y 150, 180 and 210, each need
// an entry. The firing launcher likewise lies right below the idle one. On sheet 6 the sunset
// takes the whole area and the midboss parts of the same area, so they depend on which bitmap the
// sheet holds at the time.
std::vector<SpriteStrip> fortress_sprites() {
    return {
        {.id = SPRITE_FORTRESS_SEA, .sheet = 2},
        {.id = SPRITE_FORTRESS_SEA + 1, .sheet = 3},
        {.id = SPRITE_FORTRESS_SEA + 2, .sheet = 5},
        {.id = SPRITE_SUNSET, .sheet = 6},
        {.id = SPRITE_GLOBE, .sheet = 2, .centre = {80, 160}, .size = {160, 160}, .frames = 2},
        {.id = SPRITE_FINAL_SECOND_FORM, .sheet = 4, .centre = {44, 56}, .size = {88, 112}},
        {.id = SPRITE_FINAL_THIRD_FORM, .sheet = 4, .centre = {240, 56}, .size = {160, 112}},
        {.id = SPRITE_BOSS_PLATING, .sheet = 4, .centre = {20, 160}, .size = {40, 40}},
        {.id = SPRITE_FORTRESS_PANEL, .sheet = 4, .centre = {60, 160}, .size = {40, 40}},
        {.id = SPRITE_BOSS_TRIM, .sheet = 4, .centre = {100, 160}, .size = {40, 40}},
        {.id = SPRITE_LAUNCHER, .sheet = 4, .centre = {140, 160}, .size = {40, 40}},
        {.id = SPRITE_VALLEY_FLOOR, .sheet = 4, .centre = {180, 165}, .size = {40, 30}},
        {.id = SPRITE_VALLEY_FLOOR + 1, .sheet = 4, .centre = {180, 195}, .size = {40, 30}},
        {.id = SPRITE_VALLEY_FLOOR + 2, .sheet = 4, .centre = {180, 225}, .size = {40, 30}},
        {.id = SPRITE_ROCK_GRAIN, .sheet = 4, .centre = {15, 195}, .size = {30, 30}},
        {.id = SPRITE_LAUNCHER_FIRING, .sheet = 4, .centre = {140, 200}, .size = {40, 40}},
        {.id = SPRITE_MIDBOSS, .sheet = 6, .centre = {80, 40}, .size = {160, 80}},
        {.id = SPRITE_MIDBOSS_LAUNCHING, .sheet = 6, .centre = {240, 40}, .size = {160, 80}},
        {.id = SPRITE_MIDBOSS_ARM, .sheet = 6, .centre = {12, 112}, .size = {24, 64}, .frames = 2},
        {.id = SPRITE_SPARE_TILE, .sheet = 9, .centre = {280, 40}, .size = {80, 80}},
    };
}

// Sheet 4 is described for two bitmaps at once. The second form spans x 0 to 88 and the large
// blade 64 to 96, so they cannot both be whole in one picture; a late sheet swaps the bitmap for
// the last form. The three blades differ in width and height but all start at y 0, which is why
// their centres lie at 48, 36 and 24, half of each height.
std::vector<SpriteStrip> moon_base_sprites() {
    return {
        {.id = SPRITE_SCENE_PICTURE, .sheet = 4},
        {.id = SPRITE_SCENE_PICTURE + 1, .sheet = 5},
        {.id = SPRITE_MOON_BASE_VIEW, .sheet = 3},
        {.id = SPRITE_TUNNEL_FLOOR, .sheet = 6, .centre = {160, 60}, .size = {320, 120}},
        {.id = SPRITE_TUNNEL_STREAKS, .sheet = 6, .centre = {160, 180}, .size = {320, 120}},
        {.id = SPRITE_GLOBE, .sheet = 2, .centre = {80, 160}, .size = {160, 160}, .frames = 2},
        {.id = SPRITE_FINAL_SECOND_FORM, .sheet = 4, .centre = {44, 56}, .size = {88, 112}},
        {.id = SPRITE_FINAL_THIRD_FORM, .sheet = 4, .centre = {240, 56}, .size = {160, 112}},
        {.id = SPRITE_MOON_SOIL, .sheet = 4, .centre = {15, 195}, .size = {30, 30}, .frames = 2},
        {.id = SPRITE_MOON_SOIL + 2, .sheet = 4, .centre = {15, 225}, .size = {30, 30}, .frames = 2},
        {.id = SPRITE_REPAIR_AURA, .sheet = 1, .centre = {292, 32}, .size = {56, 64}},
        {.id = SPRITE_REPAIR_AURA + 1, .sheet = 1, .centre = {292, 96}, .size = {56, 64}},
        {.id = SPRITE_LARGE_BLADE, .sheet = 4, .centre = {80, 48}, .size = {32, 96}},
        {.id = SPRITE_MIDDLE_BLADE, .sheet = 4, .centre = {104, 36}, .size = {16, 72}},
        {.id = SPRITE_SMALL_BLADE, .sheet = 4, .centre = {120, 24}, .size = {16, 48}},
        {.id = SPRITE_FINAL_LAST_FORM_LARGE, .sheet = 4, .centre = {32, 80}, .size = {64, 160}},
        {.id = SPRITE_FINAL_LAST_FORM, .sheet = 4, .centre = {300, 190}, .size = {40, 100}},
        {.id = SPRITE_FINAL_CORE, .sheet = 4, .centre = {260, 220}, .size = {40, 40}},
        {.id = SPRITE_SPARE_TILE, .sheet = 9, .centre = {40, 40}, .size = {80, 80}},
    };
}
