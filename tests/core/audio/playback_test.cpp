// Effects and music: from the sound table to the voices, and to the CD.
#include "core/audio/cd_audio.h"
#include "core/audio/sound.h"
#include "tests/support/running_game.h"

namespace {

using platform::headless::StartedVoice;

// Plays effects and music through the game's sound functions and checks what reaches the simulated
// speakers and CD drive. Settings, packs and device status are put in place before the boot,
// because loading happens there. After that the tests compare the recorded voices, loaded samples
// and started tracks with what the sound table and the settings call for.
class Playback : public RunningGame {
protected:
    platform::headless::Speakers& speakers = machine.speakers;
};

TEST_F(Playback, TheMasterVolumeScalesEffectsButNotMusicWhichLoopsUntilTheEnding) {
    ASSERT_TRUE(boot());
    play_sound(SOUND_SLOT_EXP, 0, 300);
    play_sound(SOUND_SLOT_BEAM, -10000, 0, true);
    play_music(MUSIC_OCEAN);
    play_music(MUSIC_ENDING);
    // The effect asked for at 0 starts at -500 through the master volume, while the one at -10000
    // stays there instead of sinking to -10500. Music carries no such reduction, and the ending is
    // the piece that does not loop.
    const std::vector<StartedVoice> expected = {
        {SOUND_SLOT_EXP, {.volume = -500, .pan = 300}},
        {SOUND_SLOT_BEAM, {.volume = -10000, .loop = true}},
        {SOUND_SLOT_MUSIC, {.loop = true}},
        {SOUND_SLOT_MUSIC, {}},
    };
    EXPECT_EQ(speakers.started, expected);
}

TEST_F(Playback, ARecordPlaysNoMoreThanItsResourceHoldsAndAnImpossibleOneNothing) {
    struct Case {
        std::string name;
        u8 channels, bits, length;
        std::size_t expected_size;  // 0: an empty slot
    };
    // Both resources hold 100 bytes, and a RIFF one loses 44 of them to its header: a length of 60
    // leaves 16 samples bytes, 200 is cut to 100 and leaves 56, and 43 does not even cover the
    // header. The last name fills its 16 bytes, with no room for a closing zero.
    const Case cases[] = {
        {"RAW", 1, 8, 60, 60},   {"RAW", 1, 8, 200, 100},
        {"RIFF", 1, 16, 60, 16}, {"RIFF", 1, 8, 200, 56},
        {"RIFF", 1, 8, 43, 0},   {"RAW", 0, 8, 60, 0},
        {"RAW", 1, 24, 60, 0},   {"SIXTEEN_LETTERS_", 1, 8, 60, 0},
    };
    std::vector<u8> table(32 + 16 * 32);
    for (const Case& test : cases) {
        const u8 align = test.channels * test.bits / 8;
        // A record is 16 bytes of format and length followed by a 16-byte name padded with zeros.
        // Numbers go high byte first: 0x2B, 0x11 is the rate of 11025 checked below.
        table.insert(table.end(), {test.channels, 0, 0, 0x2B, 0x11, 0, 0, 0, 0, align, test.bits, 0, 0, 0, 0,
                                   test.length});
        table.insert(table.end(), test.name.begin(), test.name.end());
        table.resize(table.size() + 16 - test.name.size());
    }
    // The cases end at byte 800; the table must have 1024 bytes or the game does not start.
    table.resize(1024);
    std::vector<u8> riff = {'R', 'I', 'F', 'F'};
    riff.resize(100);
    // Marks the first byte after the header, so that a front sample of 77 proves the header was
    // skipped.
    riff[44] = 77;
    put_resource("RCDATA/SOUNDDATA", table, MUSIC_PACK_FILE);
    put_resource("WAVE/RAW", std::vector<u8>(100, 77), MUSIC_PACK_FILE);
    put_resource("WAVE/RIFF", riff, MUSIC_PACK_FILE);
    ASSERT_TRUE(boot());

    int slot = SOUND_SLOT_SHOT0;
    for (const Case& test : cases) {
        const std::optional<platform::Sound>& sound = speakers.loaded[slot++];
        ASSERT_EQ(sound ? sound->samples.size() : 0, test.expected_size) << "slot " << slot - 1;
        if (!sound) continue;
        EXPECT_EQ(sound->samples.front(), 77);
        EXPECT_EQ(sound->format.rate, 11025u);
    }
}

TEST_F(Playback, AFailedPlayReloadsTheEffectsAndIsTriedOnceMore) {
    ASSERT_TRUE(boot());
    speakers.starts_to_fail = 1;
    play_sound(SOUND_SLOT_EXP, 0);
    // One round of 15 loads at the boot and another after the failed start. The failed attempt
    // leaves no voice on record, so the one voice is the retry.
    EXPECT_EQ(speakers.load_count, 2 * 15);
    EXPECT_EQ(speakers.started.size(), 1u);
}

TEST_F(Playback, TheGameRunsSilentWithoutADeviceOrWithSoundOffAndWithoutMusicLackingItsPack) {
    const auto voices_started = [&] {
        EXPECT_TRUE(boot());
        play_sound(SOUND_SLOT_EXP, 0);
        play_music(MUSIC_TITLE);
        EXPECT_EQ(quit(), 0);
        return speakers.started.size();
    };
    speakers.status = platform::AudioStatus::NO_DEVICE;
    EXPECT_EQ(voices_started(), 0u);
    speakers.status = platform::AudioStatus::READY;
    settings = {.sound_mode = SOUND_MODE_OFF};
    EXPECT_EQ(voices_started(), 0u);
    // Sound must be on again here, so that the single voice counted below is the effect and the
    // silent one is the music.
    settings = SaveData{};
    std::filesystem::remove(folder.path() / MUSIC_PACK_FILE);
    EXPECT_EQ(voices_started(), 1u);
}

TEST_F(Playback, CdMusicPlaysTheTablesTrackAgainAndAgainAndLeavesTheMusicSlotAlone) {
    settings = {.sound_mode = SOUND_MODE_CD, .cd_drive = 4};
    machine.cd.track_count = 12;
    ASSERT_TRUE(boot());
    // Drives count from 0 for A, so 4 is E.
    EXPECT_EQ(machine.cd.letter, 'E');

    play_music(MUSIC_OCEAN);
    machine.events.push_back(platform::Event::CD_TRACK_ENDED);
    tick();
    play_music(MUSIC_ENDING);
    // The ended track 4 is started again by the tick that handles the event; the ending then takes
    // track 12.
    EXPECT_EQ(machine.cd.started, (std::vector{4, 4, 12}));
    EXPECT_FALSE(speakers.loaded[SOUND_SLOT_MUSIC]);

    stop_sound(SOUND_SLOT_MUSIC);
    EXPECT_FALSE(machine.cd.playing);
    quit();
    EXPECT_FALSE(machine.cd.open);
}

TEST_F(Playback, TheWaitForADiscIsBounded) {
    settings = {.sound_mode = SOUND_MODE_CD};
    ASSERT_TRUE(boot());
    EXPECT_FALSE(play_cd_track(3));
    EXPECT_EQ(machine.clock.now_ms, 0u) << "an empty drive is not waited for";

    machine.cd.track_count = 12;
    // Far more queries than the wait may make, so the call has to give up; with 5 it gets its
    // answer in time.
    machine.cd.queries_until_ready = 1000000;
    EXPECT_FALSE(play_cd_track(3));
    machine.cd.queries_until_ready = 5;
    EXPECT_TRUE(play_cd_track(3));
}

}  // namespace
