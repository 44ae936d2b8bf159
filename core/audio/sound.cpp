// Sound effects and music.
#include "core/audio/sound.h"

#include <bitset>

#include "core/audio/cd_audio.h"
#include "core/audio/sound_table.h"
#include "core/data/ending.h"
#include "core/data/packs.h"
#include "core/data/save_data.h"
#include "platform/audio.h"

// Gives each sound slot the platform voice of the same number, and notes in loaded_slots which of
// them hold a sound. Effects are loaded as a set and later started by slot, while music is loaded
// into its one slot each time it is played, or comes from the CD instead. init_sound has to run
// before any loading, as nothing is loaded until it sets sound_enabled, and an empty slot is
// passed over when started.
static_assert(SOUND_SLOT_COUNT == platform::VOICE_COUNT);

namespace {

std::bitset<SOUND_SLOT_COUNT> loaded_slots;

bool music_is_on_cd() { return save_data.sound_mode == SOUND_MODE_CD; }

// The report comes first because it reads the platform's last error, which the release could
// replace.
bool fail_sound_setup() {
    report_platform_failure("cannot set up the sound");
    release_sound();
    show_game_message("DirectSoundのセットアップに失敗");
    request_shut_down();
    return false;
}

// A record that names nothing playable leaves the slot empty, which is no failure.
bool create_sound_buffer(int slot, int record) {
    if (!sound_enabled) return true;
    platform::unload_voice(slot);
    // Cleared before the look-up, so that an early return does not leave an unloaded voice marked
    // as loaded.
    loaded_slots[slot] = false;
    const std::optional<platform::Sound> sound = find_sound(record);
    if (!sound) return true;
    if (!platform::load_voice(slot, *sound)) return fail_sound_setup();
    loaded_slots[slot] = true;
    return true;
}

bool load_sound_effect(int effect) {
    // Effect 0 is slot 1 and record 16; the last, effect 14, is slot 15 and record 30.
    return create_sound_buffer(SOUND_SLOT_SHOT0 + effect, FIRST_EFFECT_RECORD + effect);
}

void start_slot(SoundSlot slot, const platform::Playback& playback) {
    if (!loaded_slots[slot] || platform::start_voice(slot, playback)) return;
    // The voice would not start, so all effects are loaded afresh and it gets one more try.
    if (load_sound_effects()) platform::start_voice(slot, playback);
}

}  // namespace

bool init_sound() {
    if (save_data.sound_mode == SOUND_MODE_OFF || sound_config == SOUND_CONFIG_SILENT) return true;
    const platform::AudioStatus status = platform::open_audio();
    if (status == platform::AudioStatus::FAILED) return fail_sound_setup();
    sound_enabled = status == platform::AudioStatus::READY;
    return true;
}

bool load_sound_effects() {
    for (int effect = 0; effect < SOUND_SLOT_COUNT - SOUND_SLOT_SHOT0; ++effect) {
        if (!load_sound_effect(effect)) return false;
    }
    return true;
}

void release_sound_buffers() {
    for (int slot = 0; slot < SOUND_SLOT_COUNT; ++slot) platform::unload_voice(slot);
    loaded_slots.reset();
}

void release_sound() {
    release_sound_buffers();
    platform::close_audio();
    sound_enabled = false;
}

void play_sound(SoundSlot slot, int volume, int pan, bool loop) {
    // Scales the distance from silence, not the volume itself: at 50 percent the result lies
    // halfway between silence and the volume asked for.
    const int above_silence = (volume - platform::SILENT_VOLUME) * master_volume / 100;
    start_slot(slot, {.volume = platform::SILENT_VOLUME + above_silence, .pan = pan, .loop = loop});
}

void stop_sound(SoundSlot slot) {
    if (slot == SOUND_SLOT_MUSIC) {
        music_playing = false;
        if (music_is_on_cd()) stop_cd_audio();
    }
    if (loaded_slots[slot]) platform::stop_voice(slot);
}

void play_music(Music music) {
    current_music = music;
    music_playing = true;
    if (music_is_on_cd()) {
        play_cd_track(cd_track_of(music));
    } else if (sound_config != SOUND_CONFIG_NO_MUSIC) {
        create_sound_buffer(SOUND_SLOT_MUSIC, music);
        // The ending plays through once; all other music loops.
        start_slot(SOUND_SLOT_MUSIC, {.loop = music != MUSIC_ENDING});
    }
}
