// Has SoX make each layer of an effect, then shapes, mixes and saturates them.
#include "packs/baker/audio/effect.h"

#include <algorithm>
#include <cmath>

#include "packs/baker/audio/samples.h"
#include "packs/baker/source_text.h"

namespace baker {
namespace {

// Renders an effect from a text recipe into PCM bytes, with a RIFF header in front if the recipe
// asks for one. Each layer is made by SoX, brought to full scale, shaped by its envelope and added
// into one float buffer, which is then mastered and converted. Silence is refused both for a layer
// and for the mix, because scaling divides by the peak.
constexpr size_t RIFF_HEADER_SIZE = 44;
constexpr double DECAY_DEPTH = -40;  // decibels that a layer falls over its decay

struct EffectRecipe {
    std::vector<Line> layers;
    double peak = 0;
    float drive = 1;
    bool is_riff = false;
};

// Word 0 is the statement's keyword and word 1 is not read here, so the numbers begin at 2 and the
// SoX effects at 7.
enum LayerColumn { START = 2, ATTACK, HOLD, DECAY, LEVEL, FIRST_EFFECT };

// In seconds.
struct Envelope {
    double attack, hold, decay;

    double length() const { return attack + hold + decay; }

    float at(double time) const {
        // An attack of 0 never gets here, as no time is below 0, so there is no division by zero.
        if (time < attack) return static_cast<float>(time / attack);
        if (time <= attack + hold) return 1;
        const float floor = gain_of(DECAY_DEPTH);
        // The exponential fall would stop at -40 decibels, an amplitude of 0.01, and end with a
        // click. Taking that floor off and stretching the rest makes it run from 1 to exactly 0:
        // halfway, at -20 decibels, it gives (0.1 - 0.01) / 0.99, about 0.09.
        return std::max(0.0f, gain_of(DECAY_DEPTH * (time - attack - hold) / decay) - floor) / (1 - floor);
    }
};

double seconds(const Line& line, LayerColumn column) {
    const double value = line.real(column);
    // The lower bound also matters to add_layer, which converts the start to an unsigned sample
    // index.
    if (value < 0 || value > 60) line.fail("a time runs from 0 to 60 seconds");
    return value;
}

// At full scale, whatever the layer's filters took away.
Samples synthesise(const Line& line, double length, int rate, const Path& scratch) {
    if (line.word(FIRST_EFFECT) != "synth") line.fail("a layer's effects begin with synth");
    std::vector<std::string> effects(line.words.begin() + FIRST_EFFECT, line.words.end());
    // These follow the recipe's own effects: the layer is cut to its envelope's length, lowered by
    // 6 decibels as headroom for the filter, and relieved of its lowest frequencies.
    effects.insert(effects.end(), {"trim", "0", std::to_string(length), "gain", "-6", "highpass", "35"});
    Samples samples;
    try {
        samples = run_sox({"-r", "88200", "-c", "1", "-n"}, effects, rate, scratch);
    } catch (const Error& error) {
        // Reports a SoX failure against the recipe line that caused it.
        line.fail(error.what());
    }
    if (peak_of(samples) == 0) line.fail("the layer is silent");
    // Undoes the 6 decibels and any loss in the filters, so that LEVEL alone sets how loud the
    // layer is in the mix.
    amplify(samples, 1 / peak_of(samples));
    return samples;
}

void add_layer(Samples& mix, const Line& line, int rate, const Path& scratch) {
    const Envelope envelope{seconds(line, ATTACK), seconds(line, HOLD), seconds(line, DECAY)};
    // Seconds become a sample index, rounded down: 0.5 at a rate of 22050 gives 11025.
    const auto start = static_cast<size_t>(seconds(line, START) * rate);
    const float gain = gain_of(line.real(LEVEL));
    const Samples layer = synthesise(line, envelope.length(), rate, scratch);
    // Whatever runs past the end of the mix is cut off, and a layer that starts beyond the end
    // adds nothing.
    for (size_t i = 0; i < layer.size() && start + i < mix.size(); ++i)
        mix[start + i] += layer[i] * gain * envelope.at(static_cast<double>(i) / rate);
}

EffectRecipe read_effect_recipe(const Path& file) {
    EffectRecipe recipe;
    for (const Line& line : read_lines(file)) {
        const std::string& keyword = line.word(0);
        if (keyword == "layer") {
            recipe.layers.push_back(line);
        } else if (keyword == "peak") {
            recipe.peak = line.real(1);
            // The peak is in decibels, where 0 is full scale, so a usable value is 0 or below.
            if (recipe.peak > 0) line.fail("the peak is above full scale");
        } else if (keyword == "drive") {
            recipe.drive = static_cast<float>(line.real(1));
            if (recipe.drive <= 0) line.fail("the drive must be above 0");
        } else if (keyword == "riff") {
            recipe.is_riff = true;
        } else {
            line.fail("unknown statement '" + keyword + "'");
        }
    }
    return recipe;
}

void master(Samples& mix, const EffectRecipe& recipe) {
    // Puts the loudest sample at the drive before tanh bends it. A drive of 1 comes out at about
    // 0.76; larger ones flatten the peaks more and bring up the quiet parts.
    amplify(mix, recipe.drive / peak_of(mix));
    for (float& sample : mix) sample = std::tanh(sample);
    // The peak is measured anew because tanh has changed it.
    amplify(mix, gain_of(recipe.peak) / peak_of(mix));
    // Fades the last sixteenth, so a mix that is cut off by its size does not end abruptly.
    fade_out(std::span(mix).last(mix.size() / 16));
}

Blob riff_header(const EffectShape& shape) {
    // The dots hold places for the numbers written below, and the string's 44 characters must
    // match RIFF_HEADER_SIZE.
    constexpr std::string_view TAGS = "RIFF....WAVEfmt ....................data....";
    constexpr u16 PCM = 1;
    const auto sample_size = static_cast<u16>(shape.bits / 8);
    Blob header(TAGS.begin(), TAGS.end());
    // A RIFF size leaves out its own tag and size field, hence 8 less than the whole.
    put_u32(header, 4, static_cast<u32>(shape.size - 8));
    put_u32(header, 16, 16);  // the size of the format chunk
    put_u16(header, 20, PCM);
    put_u16(header, 22, 1);  // channels
    put_u32(header, 24, shape.rate);
    // Bytes per second for one channel: 22050 samples of 2 bytes make 44100.
    put_u32(header, 28, shape.rate * sample_size);
    put_u16(header, 32, sample_size);
    put_u16(header, 34, static_cast<u16>(shape.bits));
    put_u32(header, 40, static_cast<u32>(shape.size - RIFF_HEADER_SIZE));
    return header;
}

}  // namespace

Blob render_effect(const Path& source, const EffectShape& shape, const Path& scratch) {
    const EffectRecipe recipe = read_effect_recipe(source);
    Blob bytes = recipe.is_riff ? riff_header(shape) : Blob{};
    // Also keeps the unsigned subtraction below from wrapping when the size is smaller than the
    // header.
    if (shape.size <= bytes.size()) throw Error(source, "has no room for samples");

    // With a header, 1044 bytes at 16 bits hold 500 samples. The size should leave whole samples,
    // as the division drops any remainder.
    Samples mix((shape.size - bytes.size()) / (shape.bits / 8));
    for (const Line& layer : recipe.layers) add_layer(mix, layer, shape.rate, scratch);
    if (peak_of(mix) == 0) throw Error(source, "makes no sound");
    master(mix, recipe);

    const Blob pcm = to_pcm(mix, shape.bits);
    bytes.insert(bytes.end(), pcm.begin(), pcm.end());
    return bytes;
}

}  // namespace baker
