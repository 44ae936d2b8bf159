// Resampling, levels and saturation in the mixer.
#include "platform/mixer.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// Each call mixes on from where the voices stand, so the frames it returns follow those of the
// call before.
std::vector<int> left_channel(Mixer& mixer, int count) {
    std::vector<StereoFrame> frames(count);
    mixer.mix(frames);
    std::vector<int> left;
    for (const StereoFrame& frame : frames) left.push_back(frame.left);
    return left;
}

TEST(Mixer, InterpolatesASlowSoundAndEndsOrLoopsIt) {
    // Unsigned 8-bit samples centre on 128 and are widened by 256, so 4 and 8 above the centre
    // become 1024 and 2048. At this rate an output frame advances half a sample, which puts 1536
    // between them. The end then falls through 1024 to silence or, when looping, goes back through
    // 1536 to the first sample.
    const u8 samples[] = {128 + 4, 128 + 8};
    Mixer mixer;
    mixer.load(3, {{.rate = 11025}, samples});
    mixer.start(3, {});
    EXPECT_EQ(left_channel(mixer, 6), (std::vector{1024, 1536, 2048, 1024, 0, 0}));
    EXPECT_FALSE(mixer.playing(3));
    mixer.start(3, {.loop = true});
    EXPECT_EQ(left_channel(mixer, 6), (std::vector{1024, 1536, 2048, 1536, 1024, 1536}));
}

TEST(Mixer, VolumeAndPanAreHundredthsOfADecibel) {
    const u8 stereo[] = {0x10, 0x27, 0xF0, 0xD8, 0x7F};  // 10000, -10000, and a stray byte
    struct Case {
        Playback playback;
        int left, right;
    };
    // A volume of -2000 is -20 dB, a tenth, and 602 hundredths come to about a half. A volume
    // above 0 boosts nothing and -10000 is silence. A positive pan weakens only the left side, a
    // negative one only the right.
    const Case cases[] = {
        {{}, 10000, -10000},
        {{.volume = 1400}, 10000, -10000},
        {{.volume = -2000}, 1000, -1000},
        {{.volume = -10000}, 0, 0},
        {{.pan = 602}, 5000, -10000},
        {{.volume = -602, .pan = -10000}, 5000, 0},
    };
    Mixer mixer;
    mixer.load(0, {{.channels = 2, .bits = 16}, stereo});
    for (const Case& test : cases) {
        StereoFrame frames[2];
        mixer.start(0, test.playback);
        mixer.mix(frames);
        EXPECT_NEAR(frames[0].left, test.left, 1);
        EXPECT_NEAR(frames[0].right, test.right, 1);
        EXPECT_EQ(frames[1].left, 0);
    }
}

TEST(Mixer, LoudVoicesSaturateInsteadOfWrapping) {
    const u8 samples[] = {255, 0};
    Mixer mixer;
    // One voice peaks at 127 * 256 = 32512, so two together already pass the 16-bit limit.
    for (int voice = 0; voice < VOICE_COUNT; ++voice) {
        mixer.load(voice, {{}, samples});
        mixer.start(voice, {});
    }
    EXPECT_EQ(left_channel(mixer, 2), (std::vector{32767, -32768}));
}

}  // namespace
