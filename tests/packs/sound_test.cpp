// The baked music and effects, measured; and the sound baker on small sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "packs/baker/audio/effect.h"
#include "packs/baker/audio/music.h"
#include "packs/baker/audio/samples.h"
#include "packs/baker/audio/score.h"
#include "packs/baker/data/tables.h"
#include "packs/baker/process.h"
#include "packs/baker/source_text.h"
#include "tests/packs/source_folder.h"

namespace {

using namespace baker;
using SoundBaker = SourceFolder;
using Sounds = std::map<std::string, Samples>;

constexpr int MUSIC_RATE = 11025;
constexpr size_t BEAT = MUSIC_RATE / 2;  // at 120 to the minute

const std::string HEADER = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\n";

Path baked_file(const std::string& name) { return BAKED_DIR "/sounds/" + name + ".raw"; }

// Turns raw PCM into samples from -1 to just under 1. Eight-bit samples are unsigned with silence
// at 128; 16-bit ones are signed, low byte first. An incomplete sample at the end is dropped.
Samples decode(Bytes pcm, int bits) {
    Samples samples;
    for (size_t i = 0; i + bits / 8 <= pcm.size(); i += bits / 8) {
        samples.push_back(bits == 8 ? (pcm[i] - 128) / 128.0f
                                    : static_cast<s16>(pcm[i] | pcm[i + 1] << 8) / 32768.0f);
    }
    return samples;
}

// What the game plays of every "music" or "effect" record.
Sounds sounds_of(const std::string& kind) {
    Sounds sounds;
    for (const Line& record : read_lines_with_includes(ASSETS_DIR "/tables/sounds_with_ending.table")) {
        const std::string& name = record.word(SOUND_NAME);
        if (record.word(0) != kind || name == "WAVE_DUMMY") continue;
        Blob pcm = read_file(baked_file(name));
        // A file longer than its record's length is cut to it, but a shorter one isn't padded. The
        // cut comes before the header is skipped, so a wave file's 44 header bytes count towards
        // the length.
        pcm.resize(std::min<size_t>(pcm.size(), std::stoul(record.word(SOUND_LENGTH))));
        const bool is_riff = std::equal(pcm.begin(), pcm.begin() + 4, "RIFF");
        sounds[name] = decode(Bytes(pcm).subspan(is_riff ? 44 : 0), std::stoi(record.word(SOUND_BITS)));
    }
    return sounds;
}

// The level in decibels, where full scale is 0. The small addend keeps the logarithm finite: pure
// silence gives -180.
double level(std::span<const float> samples) { return 20 * std::log10(rms_of(samples) + 1e-9); }

// Adds `sound` every `period` samples, each time cutting off the last, as the game does with one slot.
void add_repeating(Samples& mix, const Samples& sound, size_t period) {
    // The position within the current repeat is i % period. Past the end of a short sound the rest
    // of the period adds nothing; a sound longer than the period loses its tail.
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += i % period < sound.size() ? sound[i % period] : 0;
}

TEST(Music, TracksAreWithinThreeDecibelsOfOneAnother) {
    std::vector<double> levels;
    for (const auto& [name, track] : sounds_of("music")) levels.push_back(level(track));
    ASSERT_EQ(levels.size(), 11u);
    EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 3);
}

TEST(Music, LoopsJoinWithoutAGapOrAClickAndTheEndingEnds) {
    // A twentieth of a second, or 551 samples.
    constexpr size_t MOMENT = MUSIC_RATE / 20;
    for (const auto& [name, samples] : sounds_of("music")) {
        const std::span track(samples);
        if (name == "WAVE_END") {
            // The ending isn't looped, so it must finish in complete silence. The last five
            // seconds still need some sound, or a track that stopped far too early would pass.
            EXPECT_EQ(peak_of(track.last(MOMENT)), 0);
            EXPECT_GT(level(track.last(5 * MUSIC_RATE)), -60);
            continue;
        }
        // A fade or a rest at either end would be heard as a gap at each repeat, so both ends must
        // come within 12 decibels of the whole track.
        EXPECT_GT(level(track.last(MOMENT)), level(track) - 12) << name;
        EXPECT_GT(level(track.first(MOMENT)), level(track) - 12) << name;
        float largest_step = 0;
        // The jump from the last sample back to the first may be no larger than the steps the
        // track already takes just before its end. A larger one would click.
        for (size_t i = track.size() - MOMENT; i < track.size(); ++i)
            largest_step = std::max(largest_step, std::abs(track[i] - track[i - 1]));
        EXPECT_LE(std::abs(track.front() - track.back()), largest_step) << name;
    }
}

TEST(Effects, StartAtOnceAndEndAtSilence) {
    const Sounds effects = sounds_of("effect");
    ASSERT_EQ(effects.size(), 15u);
    for (const auto& [name, effect] : effects) {
        // At 11025 samples a second, 110 samples last 10 milliseconds. By then the effect must
        // have passed a quarter of its peak.
        EXPECT_GT(peak_of(std::span(effect).first(110)), peak_of(effect) / 4) << name;
        // One step of an 8-bit sample is 1 / 128 = 0.0078, so this demands exact silence of an
        // 8-bit effect and leaves a 16-bit one a little room.
        EXPECT_LT(peak_of(std::span(effect).last(50)), 0.001) << name;
    }
}

TEST(Effects, TheTwoLargeExplosionsAreWaveFiles) {
    for (const auto& [name, samples] : {std::pair("WAVE_EXP2", "28160\n"), {"WAVE_EXP3", "70656\n"}}) {
        const Path file = baked_file(name);
        EXPECT_EQ(run_program({"sox", "--info", "-t", file}), "wav\n");
        EXPECT_EQ(run_program({"sox", "--info", "-r", file}), "22050\n");
        EXPECT_EQ(run_program({"sox", "--info", "-b", file}), "16\n");
        EXPECT_EQ(run_program({"sox", "--info", "-s", file}), samples);
    }
}

TEST(Effects, LeaveRoomForTheMusicAndForABossDeath) {
    const Sounds effects = sounds_of("effect");
    Samples shot;  // at the music's rate
    // Taking every second sample halves the rate, so that the shot can be added to the music
    // sample by sample.
    for (size_t i = 0; i < effects.at("WAVE_MG2").size(); i += 2) shot.push_back(effects.at("WAVE_MG2")[i]);

    Samples dying = sounds_of("music").at("WAVE_BOS1");
    Samples gunfire(dying.size());
    // A shot every 11025 / 14 = 787 samples is 14 a second. On its own the gunfire must stay 4
    // decibels below the music.
    add_repeating(gunfire, shot, MUSIC_RATE / 14);
    EXPECT_LT(level(gunfire), level(dying) - 4);

    add_repeating(dying, shot, MUSIC_RATE / 14);
    add_repeating(dying, effects.at("WAVE_EXP"), MUSIC_RATE / 13);
    Samples last_blast = effects.at("WAVE_OUT");
    add_repeating(last_blast, shot, MUSIC_RATE / 14);
    // With the whole mix as its period, the explosion is added only once, at the start, while the
    // shots go on repeating.
    add_repeating(last_blast, effects.at("WAVE_EXP"), last_blast.size());
    for (const Samples& mix : {dying, last_blast}) {
        const auto clipped = std::ranges::count_if(mix, [](float sample) { return std::abs(sample) > 1; });
        // Fewer than one sample in a thousand may go beyond full scale.
        EXPECT_LT(clipped, std::ssize(mix) / 1000);
    }
}

TEST_F(SoundBaker, AScoreLastsAsLongAsItsPartsInTheirOrder) {
    // Part A has two bars of four beats: 2 + 1/2 + 1/2 + 1, then the 4 of the held note. Part B
    // has one bar. ABA is therefore 8 + 4 + 8 = 20 beats, or 10 seconds at 120 to the minute. The
    // quoted text, the chord's extra notes, the tie and the comment must not add to that.
    const std::string parts = "P:ABA\nK:C\nP:A\n\"^C\"[CEG]2 c/d/ z | ^f4- |\nP:B\n^f4 | % held over\n";
    EXPECT_DOUBLE_EQ(measure_score(source("a.abc", HEADER + parts)), 10);
}

TEST_F(SoundBaker, WhatRingsAtTheEndOfALoopIsHeardAtItsStart) {
    // The only note falls on beat 7, the last of the loop's eight, so it's still ringing when the
    // loop ends.
    const Path score = source("a.abc", HEADER + "K:C\n%%MIDI program 14\nz4 | z3 c |\n");
    const Samples loop = decode(render_track(score, SOUND_FONT, {MUSIC_RATE, 8 * BEAT}, folder / "a"), 8);
    const auto beat = [&](size_t index) { return level(std::span(loop).subspan(index * BEAT, BEAT)); };
    EXPECT_GT(beat(7), beat(6) + 12);
    // Beat 0 is a rest in the score. What is heard there can only be the note's tail, carried
    // round from the end, while beat 6 shows how quiet a true rest is.
    EXPECT_GT(beat(0), beat(6) + 6);
}

TEST_F(SoundBaker, NoiseIsTheSameEveryTime) {
    const Path recipe = source("a.sfx", "layer hiss 0 0 0 0.1 0 synth whitenoise\n");
    // Compares every byte of two renders, so a noise that came out differently on each run would
    // fail.
    const auto bake = [&] { return render_effect(recipe, {11025, 8, 1000}, folder / "a"); };
    EXPECT_EQ(bake(), bake());
}

TEST_F(SoundBaker, RefusalsNameTheFile) {
    // The track must last 8 beats, which is 4 seconds. The three full bars below last 12 beats,
    // hence the 6.0 in their refusal.
    const auto track = [&](const Path& file) {
        render_track(file, SOUND_FONT, {MUSIC_RATE, 8 * BEAT}, folder / "a");
    };
    expect_refusals("a.abc", track,
                    {{HEADER + "K:C\nC4 | D3 |\n", ":7: a bar is too short"},
                     {HEADER + "K:C\nC4 | D4\n", ":7: the line does not end on a bar"},
                     {HEADER + "K:C\nC4 :|\n", ":7: cannot count"},
                     {HEADER + "K:C\nV:1\nC4 | D4 |\nV:2\nC4 |\n", ": voice 2 of the tune has a different"},
                     {HEADER + "P:AB\nK:C\nP:A\nC4 |\n", ": part B has no bars"},
                     {HEADER + "K:C\nC4 | D4 | E4 |\n", ": its 6.0"},
                     {HEADER + "K:C\nC4- | D4 |\n", ": abc2midi objects"}});

    const auto effect = [&](const Path& file) { render_effect(file, {11025, 8, 1000}, folder / "a"); };
    // The last recipe sets a peak but has no layer, so there is nothing to hear. That fault
    // belongs to no single line, and its message gives only the file.
    expect_refusals("a.sfx", effect,
                    {{"\nlayer hiss 0 0 0 1 0 synth nonsense\n", ":2: sox failed"},
                     {"peak 3\n", ":1: the peak is above"},
                     {"peak -3\n", ": makes no sound"}});
}

}  // namespace
