// The picture baker on small sources: what they become, and how bad ones are refused.
#include <algorithm>

#include "packs/baker/pack/bitmap.h"
#include "packs/baker/pictures/picture.h"
#include "packs/baker/pictures/reduce.h"
#include "packs/baker/pictures/render_cache.h"
#include "tests/packs/source_folder.h"

namespace {

using namespace baker;

class PictureBaker : public SourceFolder {
protected:
    // Gathers the files that painting read, over every call of paint() in one test.
    std::set<Path> inputs;

    Sheet paint(const std::string& recipe) {
        return paint_sheet(source("a.sheet", recipe), {folder, folder / "layers"}, inputs);
    }
};

// 555 keeps the top five bits of a channel, so anything below 8 becomes 0. The OR of three
// channels is below 8 exactly when each of them is.
bool is_hole_in_555(Rgba pixel) { return (pixel.r | pixel.g | pixel.b) < 8; }

TEST_F(PictureBaker, RefusalsNameTheFileAndTheLine) {
    source("dot.pix", "X = ffffff\nXX\n");
    source("broken.pov", "sphere { 0, nonsense }\n");
    const auto bake = [&](const Path& file) { bake_picture(file, folder / "out.png", Colours::SIXTEEN_BIT); };
    expect_refusals("a.sheet", bake,
                    {{"dot.pix 0 0 2 1 shiny\n", ":1: unknown mode"},
                     {"dot.pix 0 0 3 1 solid\n", ":1: the pixel art is 2x1"},
                     {"a.sheet 0 0 3 1 solid\n", ":1: this sheet is made from itself"},
                     {"\nbroken.pov 0 0 4 4 solid\n", ":2: povray failed"}});
}

TEST_F(PictureBaker, AnOutlineGrowsAPixelAndAContourOnlyFirmsUpSoftEdges) {
    // The soft x has an alpha of 0x50, or 80 / 255 = 0.31, which is too faint to survive a plain
    // cutout. The hard X beside it has an empty pixel on its other side.
    source("dot.pix", "X = ffffff\nx = ffffff50\n..Xx..\n");
    const auto drawn = [&](const std::string& option) {
        std::string row;
        // A dot is a hole, X a bright pixel and o a dark one, so a row can be compared as text.
        for (const Paint& pixel : paint("size 6 1\ndot.pix 0 0 6 1 cutout " + option).pixels)
            row += !pixel.opaque ? '.' : pixel.colour.r > 0.5f ? 'X' : 'o';
        return row;
    };
    EXPECT_EQ(drawn(""), "..X...");
    // The contour makes the soft pixel solid and dark, but adds nothing on the hard side.
    EXPECT_EQ(drawn("contour=1"), "..Xo..");
    // The outline adds a dark pixel on both sides of the X. It takes the soft pixel's place and
    // doesn't grow a further one beyond it.
    EXPECT_EQ(drawn("outline=1"), ".oXo..");
    EXPECT_EQ(drawn("outline=1 brightness=0"), ".ooo..");
}

TEST_F(PictureBaker, OpaquePixelsAreLiftedAndEdgesAreCutWithoutAFringe) {
    // The same six pixels are painted in three modes, one to a row. The alpha of h is 160 / 255 =
    // 0.63, above one half, and that of f is 96 / 255 = 0.38, below it.
    source("row.pix", "K = 000000\nG = 000400\nh = ff0000a0\nf = ff000060\nD = 010203\nKGhf.D\n");
    const Sheet sheet = paint("row.pix 0 0 6 1 cutout\nrow.pix 0 1 6 1 glow\nrow.pix 0 2 6 1 data\n");
    for (const Picture& picture : {reduce_to_16_bits(sheet), reduce_to_palette(sheet)}) {
        EXPECT_FALSE(is_hole_in_555(picture.at(0, 0)));
        EXPECT_FALSE(is_hole_in_555(picture.at(1, 0)));  // visible in 565, but not in 555
        // The kept edge pixel is full red: its partial alpha must not darken it.
        EXPECT_EQ(picture.at(2, 0), (Rgba{255, 0, 0, 255}));
        // The last of these is the opaque black K in the glow row, which stays zero there although
        // the cutout row lifts it.
        for (Rgba hole : {picture.at(3, 0), picture.at(4, 0), picture.at(0, 1)})
            EXPECT_EQ(hole.r | hole.g | hole.b, 0);
    }
    // Data pixels keep their exact values, even ones as dark as 1, 2, 3 that a cutout would lift.
    EXPECT_EQ(reduce_to_16_bits(sheet).at(5, 2), (Rgba{1, 2, 3, 255}));
}

TEST_F(PictureBaker, ASceneIsRenderedAgainWhenAnIncludeOfAnIncludeChanges) {
    source("craft/a.pov", "#version 3.7;\nglobal_settings { assumed_gamma 1 }\n#include \"near.inc\"\n");
    source("craft/near.inc", "#include \"common/far.inc\"\n");
    for (const auto& [colour, expected] :
         {std::pair("<Level, 0, 0>", Rgba{51, 0, 0, 255}), {"<0, 0, Level>", {0, 0, 51, 255}}}) {
        // Only the innermost file changes between the rounds. The scene, its direct include and
        // the recipe stay the same, so a cache that looked at those alone would return the first
        // colour. Level=0.2 gives 0.2 * 255 = 51.
        source("common/far.inc", std::string("background { rgb ") + colour + " }\n");
        EXPECT_EQ(reduce_to_16_bits(paint("craft/a.pov 0 0 4 4 data Level=0.2\n")).at(1, 1), expected);
    }
    EXPECT_TRUE(inputs.contains(folder / "common/far.inc"));
}

TEST_F(PictureBaker, APaletteBitmapIsBottomUpAndKeepsEntryZeroForHoles) {
    // Only the top 40 rows are painted; the other 200 stay holes.
    Sheet sheet(320, 240);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 320; ++x) sheet.at(x, y) = {{x / 320.0f, y / 40.0f, 0, 1}, true};
    }
    // The size is exact: a 40-byte header, 256 palette entries of 4 bytes, and 320 * 240 = 76800
    // pixels make 77864.
    const Blob bitmap = to_bitmap(reduce_to_palette(sheet), 77864);
    const auto pixels = bitmap.begin() + 40 + 1024;
    EXPECT_EQ(word_at(bitmap, 40), 0);
    // Rows are stored from the bottom, so the 200 empty ones come first. The painted rows after
    // them must not use entry 0, not even for the black pixel at the top left.
    EXPECT_EQ(std::count(pixels, pixels + 200 * 320, 0), 200 * 320);
    EXPECT_EQ(std::count(pixels + 200 * 320, bitmap.end(), 0), 0);
    // The last byte of the file is the top right pixel, painted almost pure red. The bounds leave
    // room for the palette's rounding.
    const u8* top_right = &bitmap[40 + 4 * bitmap.back()];  // blue, green, red
    EXPECT_LT(top_right[1], 24);
    EXPECT_GT(top_right[2], 231);
}

TEST_F(PictureBaker, AFullCacheForgetsTheRenderThatWasUsedLongestAgo) {
    const auto now = std::filesystem::file_time_type::clock::now();
    for (int age : {1, 2, 3})
        last_write_time(source(std::to_string(age) + ".png", "ten bytes."), now - std::chrono::hours(age));
    // Claiming the oldest file makes it the most recently used. The three files hold 30 bytes, so
    // trimming to 25 must drop exactly one, and that is now 2.png.
    EXPECT_TRUE(claim_render(folder / "3.png"));
    trim_render_cache(folder, 25);
    EXPECT_TRUE(claim_render(folder / "1.png"));
    EXPECT_FALSE(claim_render(folder / "2.png"));
    EXPECT_TRUE(claim_render(folder / "3.png"));
}

}  // namespace
