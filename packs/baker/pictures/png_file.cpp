// PNG files through libpng.
#include "packs/baker/pictures/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace baker {
namespace {

// Reads PNGs into premultiplied floats and writes 8-bit ones, both through libpng. Reader owns
// libpng's two structures, and info is made from png, so their order matters. Sizes and rows may
// be asked for only after decode_to_16_bits returns true. The rows belong to the Reader, which has
// to live until read_png has copied them.
struct Reader {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);

    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }

    // Kept apart because libpng leaves by longjmp, which must not pass over a destructor.
    bool decode_to_16_bits(std::FILE* file) {
        // Must come before the other libpng calls: an error in one of them jumps back here, and
        // this time the condition is true.
        if (setjmp(png_jmpbuf(png))) return false;
        png_init_io(png, file);
        // Whatever the file holds, palette or grey included, comes out as 3 or 4 channels of 16
        // bits.
        png_read_png(png, info, PNG_TRANSFORM_EXPAND | PNG_TRANSFORM_EXPAND_16 | PNG_TRANSFORM_GRAY_TO_RGB,
                     nullptr);
        return true;
    }
};

}  // namespace

Image read_png(const Path& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    Reader reader;
    if (!file || !reader.decode_to_16_bits(file.get())) throw Error(path, "is not a readable PNG");

    Image image(png_get_image_width(reader.png, reader.info), png_get_image_height(reader.png, reader.info));
    const int channels = png_get_channels(reader.png, reader.info);
    const png_bytepp rows = png_get_rows(reader.png, reader.info);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto sample = [&](int channel) {
                // PNG stores the high byte first. With 4 channels, channel 1 of pixel 2 begins at
                // byte 2 * (2 * 4 + 1) = 18.
                return png_get_uint_16(rows[y] + 2 * (x * channels + channel)) / 65535.0f;
            };
            // Scaling a colour of alpha 1 multiplies the channels and sets the alpha in one step;
            // without an alpha channel the pixel is opaque.
            image.at(x, y) = Colour{sample(0), sample(1), sample(2), 1} * (channels == 4 ? sample(3) : 1);
        }
    }
    return image;
}

void write_png(const Path& path, const Picture& picture, bool with_alpha) {
    Blob samples;
    for (const Rgba& pixel : picture.pixels) {
        samples.insert(samples.end(), {pixel.r, pixel.g, pixel.b});
        if (with_alpha) samples.push_back(pixel.a);
    }
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<u32>(picture.width),
                     .height = static_cast<u32>(picture.height),
                     .format = with_alpha ? u32{PNG_FORMAT_RGBA} : u32{PNG_FORMAT_RGB}};
    // A row stride of 0 tells libpng that the rows are packed without gaps, as they are in
    // samples.
    if (!png_image_write_to_file(&header, path.c_str(), 0, samples.data(), 0, nullptr)) {
        throw Error(path, header.message);
    }
}

}  // namespace baker
