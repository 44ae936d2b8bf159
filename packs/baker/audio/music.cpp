// Plays a score through abc2midi and FluidSynth, fits it to its length and masters it.
#include "packs/baker/audio/music.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "packs/baker/audio/samples.h"
#include "packs/baker/audio/score.h"
#include "packs/baker/process.h"

namespace baker {
namespace {

// In decibels. The game plays music at full volume, so the room for the effects has to be left here.
constexpr double LOUDNESS = -17;
constexpr double CEILING = -5.5;

// A tempo is a whole number, so a loop is sped up or slowed a little to fit: by at most 7 cents.
constexpr double MOST_STRETCH = 0.004;

// In seconds.
constexpr double LIMITER_ATTACK = 0.003;
constexpr double LIMITER_RELEASE = 0.06;
constexpr double RING_OUT = 2;
constexpr double FINAL_FADE = 7;

void write_midi(const Path& score, const Path& midi) {
    // abc2midi reports a fault and then carries on as if all were well.
    const std::string report = run_program({"abc2midi", score.string(), "-o", midi.string()});
    if (report.find("Warning") != std::string::npos || report.find("Error") != std::string::npos)
        throw Error(score, "abc2midi objects:\n" + report);
}

Samples perform(const Path& score, const Path& sound_font, int rate, double speed, const Path& scratch) {
    const Path midi = Path(scratch) += ".mid";
    const Path wave = Path(scratch) += ".wav";
    if (!is_regular_file(sound_font)) throw Error(sound_font, "the sound font is missing");
    write_midi(score, midi);
    run_program({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.chorus.active=0",
                 "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.level=0.6", "-r", "22050", "-O",
                 "float", "-F", wave.string(), sound_font.string(), midi.string()});

    char exact_speed[32];
    std::snprintf(exact_speed, sizeof exact_speed, "%.10f", speed);
    // Deep bass would spend the eight bits on what small speakers lose. The treble makes up for the lost top.
    const Samples samples = run_sox({wave.string()},
                                    {"channels", "1", "speed", exact_speed, "rate", std::to_string(rate),
                                     "highpass", "55", "treble", "+3", "2800"},
                                    rate, Path(scratch) += ".f32");
    remove(midi);
    remove(wave);
    if (peak_of(samples) < gain_of(-60)) throw Error(score, "plays nothing");
    return samples;
}

void fold_into_loop(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// Lets each dip in gain recover gradually in the order given. Twice round, so that it crosses a loop's join.
void smooth_dips(auto first, auto last, double samples_to_recover) {
    const auto recovery = static_cast<float>(1 / samples_to_recover);
    float gain = 1;
    for (int lap = 0; lap < 2; ++lap) {
        for (auto at = first; at != last; ++at) *at = gain = std::min(*at, gain + (1 - gain) * recovery);
    }
}

void limit(Samples& samples, int rate) {
    const float ceiling = gain_of(CEILING);
    Samples gains;
    for (float sample : samples) gains.push_back(ceiling / std::max(ceiling, std::abs(sample)));
    smooth_dips(gains.rbegin(), gains.rend(), LIMITER_ATTACK * rate);
    smooth_dips(gains.begin(), gains.end(), LIMITER_RELEASE * rate);
    std::ranges::transform(samples, gains, samples.begin(), std::multiplies{});
}

}  // namespace

Blob render_track(const Path& score, const Path& sound_font, const TrackShape& shape, const Path& scratch) {
    const double written = measure_score(score);
    const double room = static_cast<double>(shape.length) / shape.rate;
    if (shape.loops ? std::abs(written / room - 1) > MOST_STRETCH : written > room - RING_OUT) {
        throw Error(score, "its " + std::to_string(written) + " s do not fit a track of " +
                               std::to_string(room) + " s");
    }
    Samples samples = perform(score, sound_font, shape.rate, shape.loops ? written / room : 1, scratch);
    if (shape.loops) {
        fold_into_loop(samples, shape.length);
    } else {
        samples.resize(shape.length);
        fade_out(std::span(samples).last(static_cast<size_t>(std::min(FINAL_FADE, room) * shape.rate)));
    }
    amplify(samples, gain_of(LOUDNESS) / rms_of(samples));
    limit(samples, shape.rate);
    return to_pcm(samples, 8);
}

}  // namespace baker
