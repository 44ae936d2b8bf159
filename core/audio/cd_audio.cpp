// Music from the tracks of an audio CD. A failure is never reported: the game goes on without music.
#include "core/audio/cd_audio.h"

#include "core/data/program.h"
#include "core/data/save_data.h"
#include "platform/cd_drive.h"

namespace {

// Plays one CD track at a time, and waits for the disc before each start or stop. Without an open
// drive, play and stop do nothing and say true. The track last asked for is kept, so that it can
// be started again at its end.
constexpr u32 LONGEST_SPIN_UP_MS = 3000;
constexpr u32 QUERY_INTERVAL_MS = 20;

bool cd_open = false;
bool cd_playing = false;  // a stop leaves it set
int cd_track = 0;

// Asks at most 150 times, 3000 / 20. Any state but NOT_READY ends the wait at once, and only READY
// counts as success.
bool wait_for_disc() {
    for (u32 waited = 0; waited < LONGEST_SPIN_UP_MS; waited += QUERY_INTERVAL_MS) {
        const platform::DiscState state = platform::disc_state();
        if (state != platform::DiscState::NOT_READY) return state == platform::DiscState::READY;
        platform::sleep_ms(QUERY_INTERVAL_MS);
    }
    return false;
}

}  // namespace

bool open_cd_audio(s32 drive) {
    std::optional<char> letter;
    // Drive 3 gives 'D'; the default passes no letter.
    if (drive != DEFAULT_CD_DRIVE) letter = static_cast<char>('A' + drive);
    cd_playing = false;
    return cd_open = platform::open_cd_drive(letter, program_folder);
}

bool play_cd_track(int track) {
    if (!cd_open) return true;
    if (!stop_cd_audio() || !wait_for_disc()) return false;
    cd_track = track;
    if (!platform::start_cd_track(track)) return false;
    return cd_playing = true;
}

bool stop_cd_audio() {
    if (!cd_open || !cd_playing) return true;
    if (!wait_for_disc()) return false;
    platform::stop_cd_track();
    return true;
}

void close_cd_audio() {
    if (cd_open) platform::close_cd_drive();
    cd_open = cd_playing = false;
}

void repeat_cd_track() {
    if (cd_playing) play_cd_track(cd_track);
}
