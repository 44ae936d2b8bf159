// Mono sound while it is being baked, and its way in from SoX and out to PCM.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "packs/baker/files.h"

namespace baker {

using Samples = std::vector<float>;  // full scale is 1

float gain_of(double decibels);
float peak_of(std::span<const float> samples);
float rms_of(std::span<const float> samples);
void amplify(std::span<float> samples, float gain);
void fade_out(std::span<float> samples);

// Runs SoX, repeatably, on `input` (a file, or the options that stand for one) and returns what `effects`
// make of it. `scratch` is a file to use on the way.
Samples run_sox(const std::vector<std::string>& input, const std::vector<std::string>& effects, int rate,
                const Path& scratch);

// Unsigned 8-bit or signed little-endian 16-bit. There is no dither, so silence stays silent.
Blob to_pcm(const Samples& samples, int bits);

}  // namespace baker
