// What each stage is made of.
#include "core/app/scenes/stage_tables.h"

#include "core/app/scenes/stage_maps.h"
#include "core/app/scenes/stage_sprites.h"
#include "stage/backgrounds/backgrounds.h"
#include "stage/backgrounds/moon.h"

namespace {

// Holds one constant table for each stage, and the tests that tell which of its late sheets are in
// use. A stage load takes everything but the late sheets from the table; a reload lays the late
// ones over the base sheets in the order listed, so a later entry wins when two for the same sheet
// apply. The tests read the stage's live registers and must therefore give the right answer at any
// moment. The tables are filled during static initialisation, so no other static initialiser may
// look them up.
bool boss_sheet_loaded() { return boss_sheet_flag == STAGE_FLAG_SET; }

// LateSheet holds a plain function pointer without arguments, so the phase is a template argument
// and each phase gets a function of its own.
template <s32 PHASE>
bool boss_phase_is() {
    return boss_phase == PHASE;
}

// Stays true for all later progress, so a reload beyond the tunnel still gets the replaced sheet.
bool through_the_tunnel() { return stage_progress >= MOON_TUNNEL; }
bool last_form_loaded() { return late_sheet_loaded == 1; }

// In the boss battle, boss_phase also counts the bosses.
constexpr s32 AGAINST_FLAGSHIP = 0;
constexpr s32 AGAINST_FORTRESS_BOSS = 1;
constexpr s32 AGAINST_ORBIT_BOSS = 2;

// clang-format off
const StageTable ORBIT = {
    .script = "STAGEDATA0",
    .music = MUSIC_ORBIT,
    .sheets = {{2, "IDB_SPR-A00"}, {3, "IDB_SPR-A01"}, {4, "IDB_STG-A00"}, {5, "IDB_STG-A01"},
               {6, "IDB_SPR-A02"}},
    .late_sheets = {{boss_sheet_loaded, {SHEET_ENEMIES, "IDB_SPR-A03"}}},
    .models = {{MODEL_STINGER, "STINGER", RESOURCE_RCDATA}, {MODEL_STINGER_C, "STINGER_C", RESOURCE_RCDATA}},
    .sprites = orbit_sprites(),
};

// The second form changes sheets 3 and 6 in the same phase, since its burnt halves lie on one
// each. The warned phase changes only sheet 3.
const StageTable OCEAN = {
    .script = "STAGEDATA1",
    .music = MUSIC_OCEAN,
    .sheets = {{2, "IDB_SPR-B00"}, {3, "IDB_SPR-B01"}, {4, "IDB_STG-B00"}, {5, "IDB_STG-B01"},
               {6, "IDB_SPR-B02"}},
    .late_sheets = {{boss_phase_is<BOSS_PHASE_WARNED>, {3, "IDB_SPR-B03"}},
                    {boss_phase_is<BOSS_PHASE_SECOND_FORM>, {3, "IDB_SPR-B04"}},
                    {boss_phase_is<BOSS_PHASE_SECOND_FORM>, {6, "IDB_SPR-B05"}}},
    .retouch_sheets = darken_sea_if_due,
    .sprites = ocean_sprites(),
};

const StageTable TOWER = {
    .script = "STAGEDATA2",
    .music = MUSIC_TOWER,
    .sheets = {{2, "IDB_SPR-C00"}, {3, "IDB_SPR-C01"}, {4, "IDB_SPR-C02"}, {5, "IDB_SPR-C03"},
               {6, "IDB_SPR-C04"}},
    .late_sheets = {{boss_sheet_loaded, {2, "IDB_SPR-C05"}}, {boss_sheet_loaded, {3, "IDB_SPR-C06"}}},
    .sprites = tower_sprites(),
};

// The relief picture passes through sheet 6 before IDB_TEX0 takes its place.
const StageTable TRIAL = {
    .script = "ENEMYBLK1",
    .music = MUSIC_SECOND_FORM,
    .terrain = TerrainStrips{.count = 11, .spacing = 10},
    .read_maps = [] { read_relief_map(0); },
    .sheets = {{6, "IDB_TEX0"}},
    .sprites = trial_sprites(),
};

// Has no music of its own, so the load starts none. The bosses' late bitmaps go to the same sheet
// numbers as in the stages they come from: E03 to 6 and D01 to 4 as in the fortress, A03 to the
// enemies' sheet as in orbit.
const StageTable BOSS_BATTLE = {
    .script = "STAGEDATA5",
    .terrain = TerrainStrips{.count = 11, .spacing = 10},
    .read_maps = [] { read_relief_map(1); },
    .sheets = {{2, "IDB_SPR-B00"}, {3, "IDB_SPR-B01"}, {4, "IDB_STG-B00"}, {6, "IDB_SPR-B02"},
               {9, "IDB_TEX0"}},
    .late_sheets = {{boss_phase_is<AGAINST_FLAGSHIP>, {3, "IDB_SPR-B03"}},
                    {boss_phase_is<BOSS_PHASE_SECOND_FORM>, {3, "IDB_SPR-B04"}},
                    {boss_phase_is<BOSS_PHASE_SECOND_FORM>, {6, "IDB_SPR-B05"}},
                    {boss_phase_is<AGAINST_FORTRESS_BOSS>, {6, "IDB_SPR-E03"}},
                    {boss_phase_is<AGAINST_FORTRESS_BOSS>, {4, "IDB_SPR-D01"}},
                    {boss_phase_is<AGAINST_ORBIT_BOSS>, {SHEET_ENEMIES, "IDB_SPR-A03"}}},
    .models = {{MODEL_DEATH, "DEATH"}, {MODEL_MISSILE, "MISSILE"}, {MODEL_MISSILE2, "MISSILE2"}},
    .sprites = boss_battle_sprites(),
};

// Without read_maps, brightness_map keeps the haze that was read for every entry.
const StageTable FORTRESS = {
    .script = "STAGEDATA6",
    .music = MUSIC_FORTRESS,
    .terrain = TerrainStrips{.count = 3, .spacing = 40},
    .sheets = {{2, "IDB_SPR-E00"}, {3, "IDB_SPR-E01"}, {4, "IDB_SPR-D01"}, {5, "IDB_SPR-E02"},
               {6, "IDB_SPR-E03"}},
    .late_sheets = {{boss_sheet_loaded, {6, "IDB_SPR-E04"}}},
    .models = {{MODEL_TANI, "TANI"}, {MODEL_TANI2, "TANI2"}, {MODEL_TANI3, "TANI3"},
               {MODEL_TANA, "TANA"}, {MODEL_TANA2, "TANA2"}, {MODEL_TANA3, "TANA3"}, {MODEL_TANA4, "TANA4"},
               {MODEL_KOUZOU, "KOUZOU"},
               {MODEL_DEATH, "DEATH"}, {MODEL_MISSILE, "MISSILE"}, {MODEL_MISSILE2, "MISSILE2"}},
    .sprites = fortress_sprites(),
};

// read_moon_maps borrows sheet 3, which IDB_SPR-D03 then fills, and IDB_SPR-D04 after the tunnel.
const StageTable MOON_BASE = {
    .script = "STAGEDATA8",
    .music = MUSIC_MOON_BASE,
    .terrain = TerrainStrips{.count = 3, .spacing = 40},
    .read_maps = read_moon_maps,
    .sheets = {{2, "IDB_SPR-A00"}, {3, "IDB_SPR-D03"}, {4, "IDB_SPR-D01"}, {6, "IDB_SPR-D05"}},
    .late_sheets = {{through_the_tunnel, {3, "IDB_SPR-D04"}}, {last_form_loaded, {4, "IDB_SPR-D02"}}},
    .sprites = moon_base_sprites(),
};
// clang-format on

}  // namespace

// The tables last as long as the program, so callers may keep the pointer. The ending and the way
// back to the title have no table either, and load_stage_scene deals with them first.
const StageTable* find_stage_table(StageNumber number) {
    switch (number) {
        case STAGE_ORBIT: return &ORBIT;
        case STAGE_OCEAN: return &OCEAN;
        case STAGE_TOWER: return &TOWER;
        case STAGE_TRIAL: return &TRIAL;
        case STAGE_BOSS_BATTLE: return &BOSS_BATTLE;
        case STAGE_FORTRESS: return &FORTRESS;
        case STAGE_MOON_BASE: return &MOON_BASE;
        default: return nullptr;
    }
}
