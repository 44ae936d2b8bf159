// Takes arbitrary bytes as the sound table and a sound, and mixes whatever the table makes of them.
#include "core/audio/sound.h"
#include "tests/fuzz/fuzzed_game.h"

// Splits the input into a sound table, one sound stored under two names, and a last byte that
// picks the sound mode. A game that refuses them must quit with an error; otherwise the sound
// slots from SHOT0 on and then the music up to MUSIC_ENDING are played.
extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size) {
    FuzzedDataProvider input(data, size);
    FuzzedGame game;
    game.settings = {.fast_screen = 1,
                     .sound_mode = take_choice(input, 2) == 0 ? SOUND_MODE_WAV : SOUND_MODE_CD};
    game.machine.cd.track_count = 10;
    game.machine.speakers.recording = true;
    // A short input gives a shorter table and leaves the sound empty.
    game.put_resource("RCDATA/SOUNDDATA", input.ConsumeBytes<u8>(SOUND_TABLE_SIZE));
    const std::vector<u8> sound = input.ConsumeRemainingBytes<u8>();
    for (const char* entry : {"WAVE/WAVE_SHOT0", "WAVE/WAVE_TTL"}) game.put_resource(entry, sound);
    if (!game.boot()) {
        expect(game.quit() != 0);
        return 0;
    }

    for (int slot = SOUND_SLOT_SHOT0; slot < SOUND_SLOT_COUNT; ++slot) {
        play_sound(static_cast<SoundSlot>(slot), 0, 0, slot % 2 == 0);
    }
    for (int music = 0; music <= MUSIC_ENDING; ++music) {
        play_music(static_cast<Music>(music));
        platform::sleep_ms(5);
    }
    return 0;
}
