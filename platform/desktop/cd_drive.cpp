// CD audio: libcdio reads the sectors, and they are queued on an audio device of their own.
#include "platform/cd_drive.h"

#include <SDL.h>
#include <cdio/cdio.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/audio_output.h"
#include "platform/desktop/cd_stream.h"
#include "platform/desktop/owned.h"

namespace platform {
namespace {

// Plays CD audio tracks from a real drive or from a cue sheet image. Opening picks one source and
// pairs it with an audio output. Starting a track only notes its range of sectors, and
// feed_cd_stream, called again and again, moves them from drive to queue a batch at a time. The
// drive, the output and the stream are shared by all of these, and an empty stream means that
// nothing is left to feed.
constexpr char FIRST_DRIVE_LETTER = 'D';
constexpr int CD_RATE = 44100;
// 75 sectors of 2352 bytes are 176400 bytes, which is 44100 stereo samples of 4 bytes.
constexpr u32 BYTES_AHEAD = CDIO_CD_FRAMES_PER_SEC * CDIO_CD_FRAMESIZE_RAW;  // a second
// Few enough for a drive to read within a tick, and more than are heard between two wakings of a paused game.
constexpr int SECTORS_PER_FEED = 20;

struct Stream {
    // The next to be read, which runs ahead of what is heard, and the one after the track's last.
    lsn_t next_sector, end_sector;
};

Owned<CdIo_t, cdio_destroy> drive;
AudioOutput output({.freq = CD_RATE, .format = AUDIO_S16LSB, .channels = 2, .samples = 1024});
std::optional<Stream> stream;

struct Source {
    std::string path;
    driver_id_t driver;
};

std::vector<Source> list_sources(const std::filesystem::path& image_folder) {
    std::vector<Source> sources;
    char** devices = cdio_get_devices(DRIVER_DEVICE);
    for (char** name = devices; name && *name; ++name) sources.push_back({*name, DRIVER_DEVICE});
    cdio_free_device_list(devices);

    // A folder is listed in no fixed order, so the set sorts the images to keep each one's letter
    // steady.
    std::set<std::filesystem::path> images;
    // With an error code, a folder that cannot be opened counts as empty instead of throwing.
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(image_folder, ignored)) {
        if (SDL_strcasecmp(file.path().extension().c_str(), ".cue") == 0) images.insert(file.path());
    }
    for (const std::filesystem::path& image : images) sources.push_back({image, DRIVER_BINCUE});
    return sources;
}

bool open_output() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (output.open()) return true;
    output.close();
    return false;
}

// What was queued and not heard goes with a lost output, so the track is read again from there.
bool output_plays() {
    // This has to come before keep_playing, which closes the lost device and its queue with it.
    // Once it is closed there is nothing to count, so the track is not wound back twice.
    if (output.lost() && output.device() != 0 && stream) {
        const auto unheard = static_cast<lsn_t>(SDL_GetQueuedAudioSize(output.device()));
        // Rounded up, so a sector heard in part is played again, not skipped: 5000 unheard bytes
        // go back 3 sectors.
        stream->next_sector -= (unheard + CDIO_CD_FRAMESIZE_RAW - 1) / CDIO_CD_FRAMESIZE_RAW;
    }
    return output.keep_playing();
}

}  // namespace

bool open_cd_drive(std::optional<char> letter, const std::filesystem::path& image_folder) {
    close_cd_drive();
    const std::vector<Source> sources = list_sources(image_folder);
    // Letters count through the list, drives first and then images: D is 0 and F is 2, the third
    // source. No letter means the first.
    const int index = letter.value_or(FIRST_DRIVE_LETTER) - FIRST_DRIVE_LETTER;
    if (index < 0 || index >= std::ssize(sources)) return false;
    drive.reset(cdio_open(sources[index].path.c_str(), sources[index].driver));
    if (drive && !open_output()) drive.reset();
    return drive != nullptr;
}

void close_cd_drive() {
    stream.reset();
    output.close();
    drive.reset();
}

// Reading the table of contents waits for the disc, so one that answers is ready.
DiscState disc_state() {
    return cdio_get_num_tracks(drive.get()) == CDIO_INVALID_TRACK ? DiscState::ABSENT : DiscState::READY;
}

bool start_cd_track(int track) {
    // Comes before the checks, so a track that is refused still silences the one before it.
    stop_cd_track();
    // Checked while still an int, as track_t has only 8 bits and would turn 257 into 1.
    if (track < cdio_get_first_track_num(drive.get()) || track > cdio_get_last_track_num(drive.get()))
        return false;
    const auto number = static_cast<track_t>(track);
    if (cdio_get_track_format(drive.get(), number) != TRACK_FORMAT_AUDIO) return false;
    const lsn_t first = cdio_get_track_lsn(drive.get(), number);
    const lsn_t last = cdio_get_track_last_lsn(drive.get(), number);
    if (first == CDIO_INVALID_LSN || last < first) return false;
    stream = {first, last + 1};
    return true;
}

void stop_cd_track() {
    stream.reset();
    SDL_ClearQueuedAudio(output.device());
}

std::optional<Event> feed_cd_stream() {
    if (!stream || !output_plays()) return std::nullopt;
    const u32 queued = SDL_GetQueuedAudioSize(output.device());
    const int count = std::min(stream->end_sector - stream->next_sector, SECTORS_PER_FEED);
    // All has been read and the queue has run dry. Dropping the stream keeps the event from being
    // sent again.
    if (count == 0 && queued == 0) {
        stream.reset();
        return Event::CD_TRACK_ENDED;
    }
    if (count == 0 || queued >= BYTES_AHEAD) return std::nullopt;

    std::array<u8, SECTORS_PER_FEED * CDIO_CD_FRAMESIZE_RAW> sectors;
    if (cdio_read_audio_sectors(drive.get(), sectors.data(), stream->next_sector, count) ==
        DRIVER_OP_SUCCESS) {
        SDL_QueueAudio(output.device(), sectors.data(), count * CDIO_CD_FRAMESIZE_RAW);
        stream->next_sector += count;
    } else {
        // A failed read ends the feeding without an event, and what is already queued plays out.
        stream.reset();
    }
    return std::nullopt;
}

}  // namespace platform
