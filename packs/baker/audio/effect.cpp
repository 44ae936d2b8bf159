// Has SoX make each layer of an effect, then shapes, mixes and saturates them.
#include "packs/baker/audio/effect.h"

#include <algorithm>
#include <cmath>

#include "packs/baker/audio/samples.h"
#include "packs/baker/source_text.h"

namespace baker {
namespace {

constexpr size_t RIFF_HEADER_SIZE = 44;
constexpr double DECAY_DEPTH = -40;  // decibels that a layer falls over its decay

enum LayerColumn { NAME = 1, START, ATTACK, HOLD, DECAY, LEVEL, FIRST_EFFECT };

// In seconds.
struct Envelope {
    double attack, hold, decay;

    double length() const { return attack + hold + decay; }

    float at(double time) const {
        if (time < attack) return static_cast<float>(time / attack);
        if (time <= attack + hold) return 1;
        const float floor = gain_of(DECAY_DEPTH);
        return std::max(0.0f, gain_of(DECAY_DEPTH * (time - attack - hold) / decay) - floor) / (1 - floor);
    }
};

double seconds(const Line& line, LayerColumn column) {
    const double value = line.real(column);
    if (value < 0 || value > 60) line.fail("a time runs from 0 to 60 seconds");
    return value;
}

// At full scale, whatever the layer's filters took away.
Samples synthesise(const Line& line, double length, int rate, const Path& scratch) {
    if (line.word(FIRST_EFFECT) != "synth") line.fail("a layer's effects begin with synth");
    std::vector<std::string> effects(line.words.begin() + FIRST_EFFECT, line.words.end());
    effects.insert(effects.end(), {"trim", "0", std::to_string(length), "gain", "-6", "highpass", "35"});
    Samples samples;
    try {
        samples = run_sox({"-r", "88200", "-c", "1", "-n"}, effects, rate, scratch);
    } catch (const Error& error) {
        line.fail(error.what());
    }
    if (peak_of(samples) == 0) line.fail("the layer is silent");
    amplify(samples, 1 / peak_of(samples));
    return samples;
}

void add_layer(Samples& mix, const Line& line, int rate, const Path& scratch) {
    const Envelope envelope{seconds(line, ATTACK), seconds(line, HOLD), seconds(line, DECAY)};
    const auto start = static_cast<size_t>(seconds(line, START) * rate);
    const float gain = gain_of(line.real(LEVEL));
    const Samples layer = synthesise(line, envelope.length(), rate, scratch);
    for (size_t i = 0; i < layer.size() && start + i < mix.size(); ++i)
        mix[start + i] += layer[i] * gain * envelope.at(static_cast<double>(i) / rate);
}

Samples mix_recipe(const Path& recipe, size_t length, int rate, const Path& scratch) {
    Samples mix(length);
    double peak = 0;
    float drive = 1;
    for (const Line& line : read_lines(recipe)) {
        const std::string& keyword = line.word(0);
        if (keyword == "layer") {
            add_layer(mix, line, rate, scratch);
        } else if (keyword == "peak") {
            peak = line.real(1);
            if (peak > 0) line.fail("the peak is above full scale");
        } else if (keyword == "drive") {
            drive = static_cast<float>(line.real(1));
            if (drive <= 0) line.fail("the drive must be above 0");
        } else {
            line.fail("'" + keyword + "' is not layer, peak or drive");
        }
    }
    if (peak_of(mix) == 0) throw Error(recipe, "makes no sound");
    amplify(mix, drive / peak_of(mix));
    for (float& sample : mix) sample = std::tanh(sample);
    amplify(mix, gain_of(peak) / peak_of(mix));
    fade_out(std::span(mix).last(length / 16));
    return mix;
}

Blob riff_header(const EffectShape& shape) {
    constexpr std::string_view TAGS = "RIFF....WAVEfmt ....................data....";
    constexpr u16 PCM = 1;
    const auto sample_size = static_cast<u16>(shape.bits / 8);
    Blob header(TAGS.begin(), TAGS.end());
    put_u32(header, 4, static_cast<u32>(shape.size - 8));
    put_u32(header, 16, 16);  // the size of the format chunk
    put_u16(header, 20, PCM);
    put_u16(header, 22, 1);  // channels
    put_u32(header, 24, shape.rate);
    put_u32(header, 28, shape.rate * sample_size);
    put_u16(header, 32, sample_size);
    put_u16(header, 34, static_cast<u16>(shape.bits));
    put_u32(header, 40, static_cast<u32>(shape.size - RIFF_HEADER_SIZE));
    return header;
}

}  // namespace

Blob render_effect(const Path& recipe, const EffectShape& shape, const Path& scratch) {
    Blob bytes = shape.is_riff ? riff_header(shape) : Blob{};
    const size_t length = (shape.size - bytes.size()) / (shape.bits / 8);
    const Blob pcm = to_pcm(mix_recipe(recipe, length, shape.rate, scratch), shape.bits);
    bytes.insert(bytes.end(), pcm.begin(), pcm.end());
    return bytes;
}

}  // namespace baker
