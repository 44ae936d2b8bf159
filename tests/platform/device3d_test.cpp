// The rasteriser: coverage, blending, texturing, depth, and vertices that make no sense.
#include "platform/device3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

namespace platform {
namespace {

constexpr int WIDTH = 64, HEIGHT = 48;
constexpr Colour RED = {255, 0, 0}, BLUE = {0, 0, 255};
// A blue of 8 is one step of a five-bit channel, so after n additions the pixel's value is n, as
// long as n is at most 31.
constexpr Colour ONE_STEP = {0, 0, 8};  // added, it counts how often a pixel is drawn
constexpr Paint COUNTING = {.blend = Blend::ADD};

struct Canvas {
    Surface surface;
    Device3d device{WIDTH, HEIGHT};

    explicit Canvas(PixelFormat format = PixelFormat::RGB565) : surface(WIDTH, HEIGHT, format) {
        device.begin_scene(surface);
    }

    u16 at(int x, int y) const { return surface.row(y)[x]; }
    // Views the whole surface as one run of pixels, which relies on its rows following each other
    // without padding.
    std::span<const u16> pixels() const { return {surface.row(0), WIDTH * HEIGHT}; }
    long count(u16 pixel) const { return std::ranges::count(pixels(), pixel); }
};

// A rectangle as a strip of two triangles, which share the diagonal from top left to bottom right.
// The texture spans the area once, from 0 to 1 each way. Tests change single corners by index: 0
// and 2 are the right side, 1 and 3 the left.
std::array<Vertex, 4> strip_over(Rect area, Colour colour, float z = 0) {
    const auto corner = [&](int x, int y, float u, float v) {
        return Vertex{static_cast<float>(x), static_cast<float>(y), z, 1, colour, u, v};
    };
    return {corner(area.right, area.top, 1, 0), corner(area.left, area.top, 0, 0),
            corner(area.right, area.bottom, 1, 1), corner(area.left, area.bottom, 0, 1)};
}

// Each texel is 1 + its column + 32 times its row.
Texture numbered_texture(int width, int height) {
    // Since no texel is 0, a 0 can only come from the margin around a sheet smaller than the 16 x
    // 16 texture. Sheets must be narrower than 32, or columns would run into the next row's
    // numbers.
    Surface sheet(width, height, PixelFormat::RGB565);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) sheet.row(y)[x] = static_cast<u16>(1 + x + 32 * y);
    }
    return Texture::centred(16, sheet, sheet.bounds());
}

TEST(Device3d, ATriangleOwnsItsTopAndLeftEdgesOnly) {
    Canvas canvas;
    canvas.device.draw_strip(std::array{Vertex{2, 2}, Vertex{6, 2}, Vertex{2, 6}}, {});
    for (int y = 0; y < 8; ++y) {
        // The long edge runs along x + y = 8. Pixels exactly on it, such as 4,4, are left out,
        // while those on x = 2 and y = 2 are drawn.
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(canvas.at(x, y) != 0, x >= 2 && y >= 2 && x + y < 8) << x << ',' << y;
    }
}

TEST(Device3d, AFanOfTrianglesCoversEveryPixelOnce) {
    std::mt19937 random(1);
    // Even the smallest reach covers the canvas from any hub on it. Neighbouring rim points are
    // less than 60 degrees apart, so the rim stays at least 100 * cos 30 = 86 from the hub, and
    // the canvas's diagonal is 80.
    for (const float reach : {100.0F, 3000.0F, 1e6F}) {
        for (int round = 0; round < 40; ++round) {
            // Every other fan lies on whole pixels, where edges run through pixel centres.
            const auto place = [&](float at) { return round % 2 ? std::round(at) : at; };
            const Vertex hub = {.x = place(random() % 6400 / 100.0F),
                                .y = place(random() % 4800 / 100.0F),
                                .colour = ONE_STEP};
            std::array<Vertex, 12> rim;
            for (int i = 0; i < 12; ++i) {
                const float angle = (i + random() % 100 / 100.0F) * 0.5235F;
                rim[i] = {.x = place(hub.x + reach * std::cos(angle)),
                          .y = place(hub.y + reach * std::sin(angle)),
                          .colour = ONE_STEP};
            }
            Canvas canvas;
            for (int i = 0; i < 12; ++i)
                canvas.device.draw_strip(std::array{hub, rim[i], rim[(i + 1) % 12]}, COUNTING);
            // A gap between two triangles would leave a 0 and an overlap a 2. Only a canvas full
            // of ones shows that each shared edge belongs to exactly one side.
            ASSERT_EQ(canvas.count(1), WIDTH * HEIGHT) << reach << ' ' << round;
        }
    }
}

TEST(Device3d, BlendsComeWithinAStepOfTheirFormulas) {
    std::mt19937 random(2);
    for (int round = 0; round < 2000; ++round) {
        // The format changes every round and the blend every second one, so eight rounds in a row
        // try each blend in both formats.
        const auto format = round % 2 ? PixelFormat::RGB565 : PixelFormat::RGB555;
        const int green_bits = round % 2 ? 6 : 5;
        const auto blend = static_cast<Blend>(round / 2 % 4);
        const auto draw = [&](int bits) { return static_cast<u16>(random() % (1U << bits)); };
        const u16 texel = draw(10 + green_bits), old = draw(10 + green_bits);
        const u8 alpha = draw(8), red = draw(8), green = draw(8), blue = draw(8);

        Surface sheet(16, 16, format);
        // With the whole sheet in one colour, the result doesn't depend on which texel is fetched.
        sheet.fill(sheet.bounds(), texel);
        const Texture texture = Texture::centred(16, sheet, sheet.bounds());
        Canvas canvas(format);
        canvas.surface.fill({0, 0, 16, 16}, old);
        canvas.device.draw_rectangle({3, 3, 5, 5}, {red, green, blue},
                                     {.texture = &texture, .blend = blend, .alpha = alpha});

        const double a = alpha / 255.0;
        const double source_share = blend == Blend::MIX || blend == Blend::ADD ? a : 1;
        // Indexed by the number of the blend, so the entries must stay in the order of the enum.
        const double old_share = std::array{0.0, 1 - a, 1.0, a}[static_cast<int>(blend)];
        // Each channel is checked alone, as a shift, a width and its tint. Red starts at bit 11 in
        // 565 and at bit 10 in 555.
        for (const auto [shift, bits, tint] :
             {std::array<int, 3>{0, 5, blue}, {5, green_bits, green}, {5 + green_bits, 5, red}}) {
            const int most = (1 << bits) - 1;
            const double exact =
                (texel >> shift & most) * tint / 255.0 * source_share + (old >> shift & most) * old_share;
            const double step = bits == 6 && old_share > 0.87 ? 1.4 : 0.9;  // a faint layer's green is coarse
            // An addition may exceed what the channel holds, and then it must stop at the maximum
            // instead of spilling into the next channel.
            ASSERT_NEAR(canvas.at(4, 4) >> shift & most, std::min<double>(exact, most), step) << round;
        }
        // The pixels just outside the rectangle keep their old value. It covers columns 3 and 4,
        // as its right edge at 5 is exclusive.
        ASSERT_EQ(canvas.at(2, 4), old);
        ASSERT_EQ(canvas.at(5, 4), old);
    }
}

TEST(Device3d, ManyFaintLayersOfWhiteLeaveAGreyPictureGrey) {
    for (const u8 alpha : {4, 8, 13, 30}) {
        Canvas canvas;
        canvas.device.draw_rectangle(canvas.surface.bounds(), {100, 100, 100}, {});
        // Rounding errors pile up over 40 layers. If green, with its extra bit, drifted
        // differently from red, the grey would take on a tint.
        for (int layer = 0; layer < 40; ++layer)
            canvas.device.draw_rectangle(canvas.surface.bounds(), {}, {.blend = Blend::MIX, .alpha = alpha});
        const int red = canvas.at(0, 0) >> 11, green = canvas.at(0, 0) >> 5 & 63;
        // Green has six bits and red five, so green is halved before they are compared. The plus
        // prints alpha as a number instead of a character.
        EXPECT_NEAR(green / 2, red, 1) << +alpha;
    }
}

TEST(Device3d, TheRectanglePathDrawsWhatTwoTrianglesWould) {
    const Texture texture = numbered_texture(10, 6);
    const Paint paint = {.texture = &texture, .keying = Keying::SKIP_ZERO, .blend = Blend::MIX, .alpha = 200};
    // The areas are an enlarged one, a reduced one, one that sticks out on all four sides, one cut
    // off at the right and bottom, and one wholly outside, which must draw nothing.
    for (const Rect area :
         {Rect{8, 4, 40, 36}, {3, 5, 14, 12}, {-30, -41, 90, 77}, {50, 30, 83, 61}, {70, 0, 90, 9}}) {
        Canvas fast, general;
        // A background other than black shows whether both paths mix with it alike and leave it
        // alone under keyed texels.
        fast.surface.fill(fast.surface.bounds(), 0x4208);
        general.surface.fill(general.surface.bounds(), 0x4208);
        fast.device.draw_rectangle(area, {}, paint);
        general.device.draw_strip(strip_over(area, {}), paint);
        EXPECT_TRUE(std::ranges::equal(fast.pixels(), general.pixels())) << area.left;
    }
}

TEST(Device3d, TexturesFollowThePerspective) {
    const Texture texture = numbered_texture(16, 16);
    auto strip = strip_over({0, 0, WIDTH, HEIGHT}, {});
    strip[0].rhw = strip[2].rhw = 1 / 3.0F;  // the right side is three times as far away
    Canvas canvas;
    canvas.device.draw_strip(strip, {.texture = &texture});
    for (int x = 0; x < WIDTH; ++x) {
        // Both u * rhw and rhw run evenly across the screen, and their quotient is u = x / (3 *
        // WIDTH - 2 * x). Halfway, at x = 32, that gives column 16 * 32 / 128 = 4, where a texture
        // without perspective would show column 8.
        const int column = 16 * x / (3 * WIDTH - 2 * x);
        EXPECT_EQ((canvas.at(x, 20) - 1) % 32, column) << x;
    }
}

TEST(Device3d, TheNearerOrLaterPixelWinsUntilTheDepthsAreCleared) {
    Canvas canvas;
    const auto draw = [&](Colour colour, float z, bool depth_test = true) {
        canvas.device.draw_strip(strip_over({0, 0, 9, 9}, colour, z), {.depth_test = depth_test});
        return canvas.at(4, 4);
    };
    EXPECT_EQ(draw(RED, 0.6F), 0xF800);
    // Slightly further away loses, but the equal depth on the next line wins, because the later
    // shape takes a tie.
    EXPECT_EQ(draw(BLUE, 0.6001F), 0xF800);
    EXPECT_EQ(draw(BLUE, 0.6F), 0x001F);
    // Without the depth test the shape is drawn whatever lies there. Had it recorded its depth of
    // 0, the blue one at 0.4 would then be hidden.
    EXPECT_EQ(draw(RED, 0, false), 0xF800);
    EXPECT_EQ(draw(BLUE, 0.4F), 0x001F) << "an untested shape records no depth";
    canvas.device.clear_depth();
    // The greatest depth, 1, must pass after clearing, although 0.4 was recorded here before.
    EXPECT_EQ(draw(RED, 1), 0xF800);
}

TEST(Device3d, KeyedTexelsLeaveBothColourAndDepthAlone) {
    const Texture texture = numbered_texture(8, 8);
    Canvas canvas;
    // The nearer picture goes first. Its 8 x 8 texels lie in the middle of a 16 x 16 texture, with
    // a keyed margin of 4 around them. The red square behind may show only in that margin, which
    // it couldn't if skipped texels had recorded a depth.
    canvas.device.draw_strip(strip_over({0, 0, 16, 16}, {}, 0.1F),
                             {.texture = &texture, .keying = Keying::SKIP_ZERO, .depth_test = true});
    canvas.device.draw_strip(strip_over({0, 0, 16, 16}, RED, 0.5F), {.depth_test = true});
    EXPECT_EQ(canvas.count(0xF800), 16 * 16 - 8 * 8);
    // With a margin of 4, this is the sheet's first texel, numbered 1.
    EXPECT_EQ(canvas.at(4, 4), 1);
}

TEST(Device3d, ColoursRunBetweenVerticesUnlessShadingIsFlat) {
    const Vertex left = {.x = 0, .y = 0, .colour = RED}, right = {.x = 62, .y = 0, .colour = BLUE};
    // Column 31 is halfway from 0 to 62. Half of 31 rounds to 16 in both red and blue, which makes
    // 0x8010. Flat shading takes the first vertex's red.
    for (const auto& [shading, middle] : {std::pair{Shading::GOURAUD, 0x8010}, {Shading::FLAT, 0xF800}}) {
        Canvas triangle, line;
        triangle.device.set_shading(shading);
        // The third vertex is red like the one above it, so the colour depends on x alone and row
        // 5 has the same middle as the line.
        triangle.device.draw_strip(std::array{left, right, Vertex{.x = 0, .y = 40, .colour = RED}}, {});
        EXPECT_NEAR(triangle.at(31, 5) >> 11, middle >> 11, 1);
        EXPECT_NEAR(triangle.at(31, 5) & 31, middle & 31, 1);
        line.device.set_shading(shading);
        line.device.draw_line(left, right, {});
        EXPECT_EQ(line.at(31, 0), middle);
        // The line draws both of its ends: columns 0 to 62 are 63 pixels.
        EXPECT_EQ(line.count(0), WIDTH * HEIGHT - 63);
    }
}

TEST(Device3d, ALineFromFarAwayKeepsItsCourse) {
    Canvas canvas;
    // The line follows x = y + 5. Only a tiny part of it crosses the canvas, so an error in
    // clipping or stepping over the long way there would shift it. One pixel to a row makes HEIGHT
    // in all.
    canvas.device.draw_line({.x = 60005, .y = 60000}, {.x = -59995, .y = -60000}, {});
    for (int y = 0; y < HEIGHT; ++y) EXPECT_EQ(canvas.at(y + 5, y), 0xFFFF);
    EXPECT_EQ(canvas.count(0xFFFF), HEIGHT);
}

// The sanitizers are the judges here.
TEST(Device3d, SurvivesAnyVertexValue) {
    using Limits = std::numeric_limits<float>;
    // Besides ordinary values these include ones too large for a 32-bit integer, the extremes of a
    // float, infinities and NaN, since converting such a value to an integer is undefined.
    constexpr std::array VALUES = {0.0F,
                                   0.5F,
                                   1.0F,
                                   20.0F,
                                   63.999F,
                                   -7.0F,
                                   3e9F,
                                   -3e9F,
                                   Limits::max(),
                                   Limits::denorm_min(),
                                   Limits::infinity(),
                                   -Limits::infinity(),
                                   Limits::quiet_NaN()};
    const Texture texture = numbered_texture(10, 6);
    std::mt19937 random(3);
    Canvas canvas;
    for (int round = 0; round < 20000; ++round) {
        std::array<Vertex, 4> strip = {Vertex{.colour = RED}};
        for (Vertex& v : strip) {
            for (float* field : {&v.x, &v.y, &v.z, &v.rhw, &v.u, &v.v})
                *field = VALUES[random() % VALUES.size()];
        }
        // Texture changes every second round and the depth test every third, so six rounds in a
        // row cover each combination.
        canvas.device.draw_strip(strip,
                                 {.texture = round % 2 ? &texture : nullptr, .depth_test = round % 3 == 0});
        canvas.device.draw_line(strip[0], strip[1], {});
    }
    // After all that the device must still work: a plain rectangle has to reach every pixel.
    canvas.device.draw_rectangle(canvas.surface.bounds(), BLUE, {});
    EXPECT_EQ(canvas.count(0x001F), WIDTH * HEIGHT);
}

}  // namespace
}  // namespace platform
