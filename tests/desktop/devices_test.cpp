// The desktop's keyboard, pads and CD drive.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cd_drive.h"
#include "platform/controls.h"
#include "platform/system.h"
#include "platform/window.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace platform;

// Tests the desktop's devices through SDL without real hardware: key events are pushed into the
// queue, a pad is a virtual joystick, and the CD is an image whose sound goes to a file. The
// fixture starts SDL's events, and its destructor closes drive, pads and window even when a test
// stops early or is skipped. DiscImage builds on it with a folder for the image and the sound.
class Desktop : public testing::Test {
protected:
    Desktop() { SDL_Init(SDL_INIT_EVENTS); }
    ~Desktop() override {
        close_cd_drive();
        close_pads();
        close_window();
    }
};

void send_key(SDL_EventType type, SDL_Scancode scancode) {
    SDL_Event event = {.key = {.type = type, .keysym = {.scancode = scancode}}};
    // SDL copies the event into its queue, so a local one will do.
    SDL_PushEvent(&event);
}

TEST_F(Desktop, KeysArriveUnderTheCodesOfTheSettingsFile) {
    // The last key of a run shows a slip anywhere before it.
    const std::pair<SDL_Scancode, int> keys[] = {
        {SDL_SCANCODE_ESCAPE, 0x01}, {SDL_SCANCODE_RETURN, 0x1C}, {SDL_SCANCODE_GRAVE, 0x29},
        {SDL_SCANCODE_B, 0x30},      {SDL_SCANCODE_RSHIFT, 0x36}, {SDL_SCANCODE_SPACE, 0x39},
        {SDL_SCANCODE_F10, 0x44},    {SDL_SCANCODE_KP_0, 0x52},   {SDL_SCANCODE_F12, 0x58},
        {SDL_SCANCODE_RCTRL, 0x9D},  {SDL_SCANCODE_UP, 0xC8},     {SDL_SCANCODE_LEFT, 0xCB},
        {SDL_SCANCODE_RIGHT, 0xCD},  {SDL_SCANCODE_DOWN, 0xD0},
    };
    ASSERT_TRUE(open_keyboard());
    for (const auto& [scancode, code] : keys) {
        send_key(SDL_KEYDOWN, scancode);
        // The whole state is compared, so a second key that was down by mistake would fail as
        // well.
        EXPECT_EQ(read_keyboard(), KeyboardState().set(code)) << SDL_GetScancodeName(scancode);
        // Without the release this key would still be down in the next comparison.
        send_key(SDL_KEYUP, scancode);
    }
}

TEST_F(Desktop, APadGivesItsStickItsDPadAndItsButtonsUntilItIsPulledOut) {
    // A real pad would already hold index 0, and the values set below would not be the ones read.
    if (read_pad(0)) GTEST_SKIP() << "a real pad is attached";
    // The virtual pad has two axes, eight buttons and one hat.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 8, 1);
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_TRUE(read_pad(0));

    SDL_JoystickSetVirtualAxis(stick, 0, 20000);
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_UP);
    SDL_JoystickSetVirtualButton(stick, 5, 1);
    const PadState pad = read_pad(0).value();
    // SDL's signed axis is shifted to start at 0: 20000 + 32768 = 52768.
    EXPECT_EQ(pad.x, 52768u);
    // The hat's Up pushes y to its upper end, although the stick itself was not moved on that
    // axis.
    EXPECT_EQ(pad.y, 0u);
    // Button 5 is bit 5, which is 0x20.
    EXPECT_EQ(pad.buttons, 0x20u);

    SDL_JoystickDetachVirtual(index);
    EXPECT_FALSE(read_pad(0));
}

// Three tracks of 20 sectors, each filled with its own letter, played into a file.
class DiscImage : public Desktop {
protected:
    // A sector of CD audio holds 2352 bytes, so a track is 47040 bytes long.
    static constexpr int TRACK_SIZE = 20 * 2352;
    ScratchFolder folder;

    void SetUp() override {
        // SDL's disk driver writes the samples to a file instead of playing them. Both variables
        // have to be set before the audio device is opened.
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", (folder.path() / "heard").c_str(), 1);
        // The folder is still empty, so if a drive opens now it cannot be the image.
        if (open_cd_drive(std::nullopt, folder.path())) GTEST_SKIP() << "a real drive comes before the image";

        set_file_contents(
            folder.path() / "disc.bin",
            std::string(TRACK_SIZE, 'a') + std::string(TRACK_SIZE, 'b') + std::string(TRACK_SIZE, 'c'));
        // The last part of an index counts sectors, so the tracks begin 20 and 40 sectors into the
        // file.
        set_file_contents(folder.path() / "disc.cue",
                          "FILE \"disc.bin\" BINARY\n"
                          "TRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                          "TRACK 02 AUDIO\nINDEX 01 00:00:20\n"
                          "TRACK 03 AUDIO\nINDEX 01 00:00:40\n");
        ASSERT_TRUE(open_cd_drive(std::nullopt, folder.path()));
    }

    static bool track_ends_within(int limit_ms) {
        for (; limit_ms > 0; limit_ms -= 10) {
            // Events of other kinds are taken from the queue here and dropped.
            if (next_event() == Event::CD_TRACK_ENDED) return true;
            sleep_ms(10);
        }
        return false;
    }
};

TEST_F(DiscImage, PlaysExactlyTheTracksAskedForAndTellsOfEachEnd) {
    EXPECT_EQ(disc_state(), DiscState::READY);
    for (const int track : {2, 3}) {
        ASSERT_TRUE(start_cd_track(track));
        // The end is awaited before the next start, so that track 2 is heard in full.
        ASSERT_TRUE(track_ends_within(20000));
    }
    // The drive is closed first so that the sound file is finished before it is read.
    close_cd_drive();

    const std::string heard = file_contents(folder.path() / "heard");
    EXPECT_EQ(std::ranges::count(heard, 'a'), 0);
    // Equal counts show that no byte was lost, repeated or converted. Silence adds none of the
    // letters.
    EXPECT_EQ(std::ranges::count(heard, 'b'), TRACK_SIZE);
    EXPECT_EQ(std::ranges::count(heard, 'c'), TRACK_SIZE);
}

TEST_F(DiscImage, AStoppedTrackHasNoEndAndAMissingOneNoStart) {
    ASSERT_TRUE(start_cd_track(1));
    next_event();
    stop_cd_track();
    // A track lasts 20/75 of a second, about 267 ms, so its natural end would have fallen within
    // these 400 ms.
    EXPECT_FALSE(track_ends_within(400));
    // The image has tracks 1 to 3, so 0 and 4 are the nearest numbers outside.
    EXPECT_FALSE(start_cd_track(0));
    EXPECT_FALSE(start_cd_track(4));
    // A drive asked for by its letter is not replaced by the image in the folder.
    EXPECT_FALSE(open_cd_drive('E', folder.path()));
}

}  // namespace

// The game's part, which none of these tests comes to.
void platform::save_before_lost_display() {}
