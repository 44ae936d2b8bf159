// Measures, scales and converts sound.
#include "packs/baker/audio/samples.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "packs/baker/process.h"

namespace baker {

// Carries mono float sound through a bake. SoX leaves raw 32-bit floats in a scratch file, run_sox
// loads them into memory, the level helpers measure or scale them, and to_pcm rounds the result to
// integers. Decibels count amplitude, so gain_of(-20) is 0.1 and gain_of(0) is 1. None of the
// helpers clips, so samples may exceed full scale until to_pcm clamps them.
float gain_of(double decibels) { return static_cast<float>(std::pow(10.0, decibels / 20)); }

float peak_of(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float rms_of(std::span<const float> samples) {
    double energy = 0;
    for (float sample : samples) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

void amplify(std::span<float> samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

// The count drops before it is used, so the last sample is always 0: four samples are scaled by
// 0.75, 0.5, 0.25 and 0.
void fade_out(std::span<float> samples) {
    size_t left = samples.size();
    for (float& sample : samples) sample *= static_cast<float>(--left) / static_cast<float>(samples.size());
}

Samples run_sox(const std::vector<std::string>& input, const std::vector<std::string>& effects, int rate,
                const Path& scratch) {
    std::vector<std::string> command = {"sox", "-R"};
    command.insert(command.end(), input.begin(), input.end());
    // SoX applies format options to the file named after them, so these must follow the input and
    // directly precede the scratch file.
    command.insert(command.end(), {"-t", "f32", "-c", "1", "-r", std::to_string(rate), scratch.string()});
    command.insert(command.end(), effects.begin(), effects.end());
    run_program(command);

    const Blob bytes = read_file(scratch);
    remove(scratch);
    Samples samples(bytes.size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

Blob to_pcm(const Samples& samples, int bits) {
    const long full_scale = 1L << (bits - 1);
    Blob pcm(samples.size() * bits / 8);
    for (size_t i = 0; i < samples.size(); ++i) {
        const long level = std::lround(samples[i] * static_cast<float>(full_scale));
        // At 8 bits a sample of 1.0 gives 128, which is kept as 127 and stored as 255; silence is
        // stored as 128.
        const long kept = std::clamp(level, -full_scale, full_scale - 1);
        if (bits == 8) {
            pcm[i] = static_cast<u8>(kept + full_scale);
        } else {
            put_u16(pcm, 2 * i, static_cast<u16>(kept));
        }
    }
    return pcm;
}

}  // namespace baker
