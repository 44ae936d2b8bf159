// Pictures and sound, written to files. A failure throws std::runtime_error.
#include "tools/playtest/capture.h"

#include <png.h>

#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

// Writes a picture as a PNG and a recording as a WAV, in one call apiece with no state kept
// between them. Pixels of 16 bits are spread into 8-bit RGB triples and handed to libpng, while
// sound goes out as it lies in memory behind a 44-byte header. Both functions throw when the file
// cannot be written.
struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    u32 riff_size;
    char wave_format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    u32 format_size = 16;
    u16 pcm = 1;
    u16 channels = 2;
    u32 rate = platform::OUTPUT_RATE;
    u32 bytes_per_second = platform::OUTPUT_RATE * sizeof(platform::StereoFrame);
    u16 frame_size = sizeof(platform::StereoFrame);
    u16 bits = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    u32 data_size;
};

// Scales so that the largest input reaches 255 exactly, where a plain shift would stop short: of 5
// bits, 31 gives 255 and 16 gives 131.
u8 widened(int pixel, int shift, int bits) {
    const int largest = (1 << bits) - 1;
    return static_cast<u8>((pixel >> shift & largest) * 255 / largest);
}

}  // namespace

void write_png(const std::filesystem::path& path, const platform::Surface& picture) {
    const int green_bits = picture.format() == platform::PixelFormat::RGB565 ? 6 : 5;
    std::vector<u8> rgb;
    for (int y = 0; y < picture.height(); ++y) {
        for (const u16 pixel : std::span(picture.row(y), picture.width())) {
            rgb.push_back(widened(pixel, 5 + green_bits, 5));
            rgb.push_back(widened(pixel, 5, green_bits));
            rgb.push_back(widened(pixel, 0, 5));
        }
    }
    png_image image = {.version = PNG_IMAGE_VERSION,
                       .width = static_cast<u32>(picture.width()),
                       .height = static_cast<u32>(picture.height()),
                       .format = PNG_FORMAT_RGB,
                       .flags = PNG_IMAGE_FLAG_FAST};
    // The row stride of 0 tells libpng that rows follow one another without padding, as rgb was
    // filled.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
    }
}

void write_wav(const std::filesystem::path& path, std::span<const platform::StereoFrame> sound) {
    const u32 size = static_cast<u32>(sound.size_bytes());
    const WavHeader header = {.riff_size = size + u32{sizeof(WavHeader)} - 8, .data_size = size};
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(sound.data()), size);
    // A failed open or write leaves the stream in a failed state, so one check after flushing
    // covers them all.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}
