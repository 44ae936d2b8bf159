// Pictures and sound, written to files. A failure throws std::runtime_error.
#pragma once

#include <filesystem>
#include <span>

#include "platform/mixer.h"
#include "platform/surface.h"

void write_png(const std::filesystem::path& path, const platform::Surface& picture);
void write_wav(const std::filesystem::path& path, std::span<const platform::StereoFrame> sound);
