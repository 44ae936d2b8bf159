// Finding the packs, and what becomes of missing and damaged resources.
#include <algorithm>

#include "core/audio/sound.h"
#include "platform/pack.h"
#include "tests/support/running_game.h"

namespace {

namespace fs = std::filesystem;

// Lays out packs in a scratch folder, boots the game on them and checks which pack serves which
// purpose and how trouble with a resource ends. Unusable music costs the music alone, while a
// missing configuration or a short sound table stops the boot. Damage inside a resource shows up
// later, when a scene needs it. The fatal cases share one check, which looks at the exit code and
// the first message.
class Packs : public RunningGame {
protected:
    static std::string file_of(const PackModule& pack) {
        return pack ? fs::path(pack->origin()).filename() : "";
    }

    // May be called twice for one ending, as quit is expected to report failure again and the
    // first message stays in place.
    void expect_end_naming(const std::string& name) {
        EXPECT_FALSE(running());
        EXPECT_NE(quit(), 0);
        ASSERT_FALSE(machine.messages.empty());
        EXPECT_NE(machine.messages.front().find(name), std::string::npos) << machine.messages.front();
    }
};

TEST_F(Packs, AreChosenByTheOrderOfTheirNames) {
    struct Case {
        std::vector<std::string> files;
        std::string graphics, sound;
        SoundConfig config;
    };
    // The pack cv_dat0e.ERF serves graphics alone: by itself it leaves the game silent, and beside
    // two others the sound comes from cv_dat0s.GRF.
    const Case cases[] = {
        {{"cv_dat00.GRF", "cv_dat0m.ERF"}, "cv_dat00.GRF", "cv_dat0m.ERF", SOUND_CONFIG_FULL},
        {{"cv_dat0s.GRF"}, "cv_dat0s.GRF", "cv_dat0s.GRF", SOUND_CONFIG_NO_MUSIC},
        {{"cv_dat00.GRF", "cv_dat00.EXE"}, "cv_dat00.EXE", "cv_dat00.EXE", SOUND_CONFIG_NO_MUSIC},
        {{"cv_dat0e.ERF", "cv_dat00.EXE", "cv_dat0s.GRF"},
         "cv_dat0e.ERF",
         "cv_dat0s.GRF",
         SOUND_CONFIG_NO_MUSIC},
        {{"cv_dat0e.ERF"}, "cv_dat0e.ERF", "", SOUND_CONFIG_SILENT},
    };
    for (const Case& test : cases) {
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        for (const std::string& file : test.files) {
            // Apart from the music pack, the links lead to the same built file, so the choice
            // between them can rest on their names alone.
            const char* built = file == MUSIC_PACK_FILE ? MUSIC_PACK_FILE : GFX_PACK_FILE;
            fs::create_symlink(fs::path(BUILT_GAME_DIR) / built, folder.path() / file);
        }
        ASSERT_TRUE(boot());
        EXPECT_EQ(file_of(gfx_pack_module), test.graphics);
        EXPECT_EQ(file_of(sound_pack_module), test.sound);
        EXPECT_EQ(sound_config, test.config);
        quit();
    }
}

TEST_F(Packs, AMusicPackThatCannotBeReadIsPassedOverWithAWordAndTheGamePlaysWithoutMusic) {
    const fs::path music = folder.path() / MUSIC_PACK_FILE;
    fs::remove(music);
    set_file_contents(music, "no pack at all");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(boot());
    const std::string said = testing::internal::GetCapturedStderr();
    // One newline means exactly one line of warning, which must also name the file.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_NE(said.find(music.string()), std::string::npos) << said;
    EXPECT_EQ(file_of(sound_pack_module), GFX_PACK_FILE);
    EXPECT_EQ(sound_config, SOUND_CONFIG_NO_MUSIC);
    play_music(MUSIC_TITLE);
    EXPECT_TRUE(machine.speakers.started.empty());
    EXPECT_EQ(quit(), 0);
}

TEST_F(Packs, APacksResourceComesBeforeTheGamesOwn) {
    put_resource("ROK/DEATH", std::vector<u8>(3));
    ASSERT_TRUE(boot());
    // The size of 3 tells the pack's own DEATH from the game's. TANA is found by the search that
    // falls back on the game's resources but not by the one confined to the pack, and CARRY is in
    // neither place.
    EXPECT_EQ(find_pack_resource(gfx_pack_module, "DEATH", RESOURCE_ROK).size(), 3u);
    EXPECT_FALSE(find_pack_resource(gfx_pack_module, "TANA", RESOURCE_ROK).empty());
    EXPECT_TRUE(find_resource_in(gfx_pack_module, "TANA", RESOURCE_ROK).empty());
    EXPECT_TRUE(find_pack_resource(gfx_pack_module, "CARRY", RESOURCE_ROK).empty());
}

TEST_F(Packs, AMissingConfigurationStopsTheStart) {
    remove_resource("RCDATA/DATACONFIG");
    EXPECT_FALSE(boot());
    expect_end_naming("DATACONFIG");
}

TEST_F(Packs, AShortSoundTableStopsTheStart) {
    // One byte less than the 1024 that the table needs.
    put_resource("RCDATA/SOUNDDATA", std::vector<u8>(1023), MUSIC_PACK_FILE);
    EXPECT_FALSE(boot());
    expect_end_naming("SOUNDDATA");
}

TEST_F(Packs, ADamagedResourceEndsTheGameWhichStillSaves) {
    const std::string music = "the title's music";
    put_resource("WAVE/WAVE_TTL", std::vector<u8>(music.begin(), music.end()), MUSIC_PACK_FILE);
    std::string pack = file_contents(folder.path() / MUSIC_PACK_FILE);
    // Flips one bit in the stored music and leaves the pack's size and layout as they were. If the
    // text is not found, at() throws, so the test cannot go on with an undamaged pack.
    pack.at(pack.find(music)) ^= 1;
    set_file_contents(folder.path() / MUSIC_PACK_FILE, pack);

    // The boot still succeeds, because the damage is not noticed until the title scene asks for
    // its music.
    ASSERT_TRUE(boot());
    // Changed after the boot, so finding 12 in the file proves that the settings were saved on the
    // way out.
    master_volume = 12;
    jump_to(SCENE_TITLE);
    expect_end_naming("WAVE_TTL");
    expect_end_naming(MUSIC_PACK_FILE);
    EXPECT_EQ(saved_settings().effect_volume, 12);
}

}  // namespace
