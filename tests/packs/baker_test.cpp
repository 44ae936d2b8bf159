// The baker on small sources: what they become, and how bad ones are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "packs/baker/data/demos.h"
#include "packs/baker/data/paths.h"
#include "packs/baker/data/script.h"
#include "packs/baker/data/tables.h"
#include "packs/baker/models/model.h"
#include "packs/baker/models/rock.h"
#include "packs/baker/pack/bitmap.h"
#include "packs/baker/pack/pack.h"
#include "packs/baker/pictures/picture.h"
#include "packs/baker/pictures/reduce.h"
#include "tests/packs/source_folder.h"

namespace {

using namespace baker;

// Bakes sources of a few lines and compares the pixels, bytes or complaints with values worked out
// by hand. Most tests write their files with source() and pass the returned path to a baking
// function. paint() does this for sheets, looking for layers in the test's folder and its "layers"
// subfolder, and collects the files that were used in inputs.
class Baker : public SourceFolder {
protected:
    std::set<Path> inputs;

    Sheet paint(const std::string& recipe) {
        return paint_sheet(source("a.sheet", recipe), {folder, folder / "layers"}, inputs);
    }
};

s32 word_at(const Blob& blob, size_t offset) {
    s32 word;
    std::memcpy(&word, &blob.at(offset), sizeof word);
    return word;
}

// A 5-bit channel drops the low three bits, so a colour turns black when all its channels are
// below 8. Green 4 still shows in 565, where green has six bits.
bool is_hole_in_555(Rgba pixel) { return (pixel.r | pixel.g | pixel.b) < 8; }

TEST_F(Baker, RefusalsNameTheFileAndTheLine) {
    const auto picture = [&](const Path& file) {
        bake_picture(file, folder / "out.png", Colours::SIXTEEN_BIT);
    };
    const auto pack = [&](const Path& file) { bake_pack(file, folder, folder / "out.zip"); };
    const auto demos = [&](const Path&) { bake_demos(folder); };
    source("dot.pix", "X = ffffff\nXX\n");
    source("broken.pov", "sphere { 0, nonsense }\n");
    source("three.bytes", "1 2 3");
    source("data/three.bin", "abc");
    // Lines count from 1 and include blank lines and remarks, hence the leading newlines. The demo
    // is one frame too long: a slot's 21600 words less 16 of header leave room for 21584.
    const struct {
        std::function<void(const Path&)> bake;
        std::string name, text, complaint;
    } cases[] = {
        {bake_script, "a.timeline", "stage 6\nlength 9\n# none here\n1 dart\n",
         ":4: stage 6 has no command 'dart'"},
        {bake_script, "a.timeline", "stage 1\nlength 9\n3 dart\n3 boss\n", ":4: step 3 is taken by line 3"},
        {bake_script, "a.timeline", "stage 1\nlength 9\n8 dart\n", ":3: step 8 is past"},
        {bake_paths, "a.paths", "\npath 0 5\nat 2 40 0\n", ":2: step 0 of this path is too long"},
        {bake_model, "a.model", "v 0 0 0\nf 1 2 3\n", ":2: '2' is not"},
        {bake_model, "a.model", "\nmirror x\nbox 0 0 0 1 1 1\n", ":2: this 'mirror' has no end"},
        {bake_model, "a.model", "limit 5\nbox 0 0 0 1 1 1\n", ": has 6 faces"},
        {bake_model, "a.model", "\ninclude a.model\n", ":2: this file includes itself"},
        {bake_staff_text, "a.txt", "\n" + std::string(33, 'x'), ":2: the line is wider"},
        {demos, "a.demo", "slot 0\n21584 a\n1 abort\n", ":3: the demo outgrows"},
        {picture, "a.sheet", "dot.pix 0 0 2 1 shiny\n", ":1: unknown mode"},
        {picture, "a.sheet", "dot.pix 0 0 3 1 solid\n", ":1: the pixel art is 2x1"},
        {picture, "a.sheet", "a.sheet 0 0 3 1 solid\n", ":1: this sheet is made from itself"},
        {picture, "a.sheet", "\nbroken.pov 0 0 4 4 solid\n", ":2: povray failed"},
        {pack, "a.list", "RCDATA THREE 4 three.bytes\n", ":1: three.bytes makes 3 bytes"},
    };
    for (const auto& [bake, name, text, complaint] : cases) {
        try {
            bake(source(name, text));
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Error& error) {
            // The file name and the complaint must be adjacent, which also pins the line number
            // between them.
            EXPECT_NE(std::string(error.what()).find(name + complaint), std::string::npos) << error.what();
        }
    }
}

TEST_F(Baker, AnOutlineGrowsAPixelAndAContourOnlyFirmsUpSoftEdges) {
    source("dot.pix", "X = ffffff\nx = ffffff50\n..Xx..\n");
    const auto drawn = [&](const std::string& option) {
        // One letter per pixel: '.' is a hole, 'X' is bright and 'o' is opaque but dark. The
        // source's x has an alpha of 0x50, about a third, so a plain cutout drops it.
        std::string row;
        for (const Paint& pixel : paint("size 6 1\ndot.pix 0 0 6 1 cutout " + option).pixels)
            row += !pixel.opaque ? '.' : pixel.colour.r > 0.5f ? 'X' : 'o';
        return row;
    };
    EXPECT_EQ(drawn(""), "..X...");
    EXPECT_EQ(drawn("contour=1"), "..Xo..");
    EXPECT_EQ(drawn("outline=1"), ".oXo..");
    EXPECT_EQ(drawn("outline=1 brightness=0"), ".ooo..");
}

TEST_F(Baker, OpaquePixelsAreLiftedAndEdgesAreCutWithoutAFringe) {
    // In the cutout row, h (alpha 0xA0) is over half opaque and must come out as solid red, while
    // f (0x60) becomes a hole. Black in the glow row stays a hole, and the data row keeps 010203
    // exactly.
    source("row.pix", "K = 000000\nG = 000400\nh = ff0000a0\nf = ff000060\nD = 010203\nKGhf.D\n");
    const Sheet sheet = paint("row.pix 0 0 6 1 cutout\nrow.pix 0 1 6 1 glow\nrow.pix 0 2 6 1 data\n");
    for (const Picture& picture : {reduce_to_16_bits(sheet), reduce_to_palette(sheet)}) {
        EXPECT_FALSE(is_hole_in_555(picture.at(0, 0)));
        EXPECT_FALSE(is_hole_in_555(picture.at(1, 0)));  // visible in 565, but not in 555
        EXPECT_EQ(picture.at(2, 0), (Rgba{255, 0, 0, 255}));
        for (Rgba hole : {picture.at(3, 0), picture.at(4, 0), picture.at(0, 1)})
            EXPECT_EQ(hole.r | hole.g | hole.b, 0);
    }
    EXPECT_EQ(reduce_to_16_bits(sheet).at(5, 2), (Rgba{1, 2, 3, 255}));
}

TEST_F(Baker, ASceneIsRenderedAgainWhenAnIncludeOfAnIncludeChanges) {
    source("craft/a.pov", "#version 3.7;\nglobal_settings { assumed_gamma 1 }\n#include \"near.inc\"\n");
    source("craft/near.inc", "#include \"common/far.inc\"\n");
    for (const auto& [colour, expected] :
         {std::pair("<Level, 0, 0>", Rgba{51, 0, 0, 255}), {"<0, 0, Level>", {0, 0, 51, 255}}}) {
        // Only the innermost include changes between the rounds, so a picture reused from the
        // first would still be red. Level 0.2 of 255 gives 51.
        source("common/far.inc", std::string("background { rgb ") + colour + " }\n");
        EXPECT_EQ(reduce_to_16_bits(paint("craft/a.pov 0 0 4 4 data Level=0.2\n")).at(1, 1), expected);
    }
    EXPECT_TRUE(inputs.contains(folder / "common/far.inc"));
}

TEST_F(Baker, APaletteBitmapIsBottomUpAndKeepsEntryZeroForHoles) {
    Sheet sheet(320, 240);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 320; ++x) sheet.at(x, y) = {{x / 320.0f, y / 40.0f, 0, 1}, true};
    }
    // The size is 40 bytes of header, 1024 of palette and 320 * 240 of pixels. Rows are stored
    // from the bottom, so the 200 unpainted rows come first, and the black pixel at the top left
    // must still avoid entry 0.
    const Blob bitmap = to_bitmap(reduce_to_palette(sheet), 77864);
    const auto pixels = bitmap.begin() + 40 + 1024;
    EXPECT_EQ(word_at(bitmap, 40), 0);
    EXPECT_EQ(std::count(pixels, pixels + 200 * 320, 0), 200 * 320);
    EXPECT_EQ(std::count(pixels + 200 * 320, bitmap.end(), 0), 0);
    const u8* top_right = &bitmap[40 + 4 * bitmap.back()];  // blue, green, red
    EXPECT_LT(top_right[1], 24);
    EXPECT_GT(top_right[2], 231);
}

TEST_F(Baker, GeneratedModelsAreClosedAndFaceOutward) {
    const Blob model = bake_model(source("a.model", R"(
        unit 10
        use slot_0020
        mirror x
            repeat 2 0 0 5
                box 1 0 0  3 3 4
            end
        end
        loft capped
            section 0  0 0  3 0  3 3  0 3
            section 4  1 1
        end)"));
    // Two boxes, mirrored, make four with six faces each; the loft shrinks to a point, which
    // leaves four sides and a base.
    ASSERT_EQ(word_at(model, 8), 4 * 6 + 5);
    double volume = 0;  // by the divergence theorem, which a missing or inverted face upsets
    for (size_t face = 128; face < model.size(); face += 64) {
        EXPECT_EQ(model[face + 2], 0x20);
        const auto at = [&](int corner, int axis) {
            // Moving the origin by 7 does not change a closed body's volume, but it makes a
            // missing face count even if its plane passes through the old origin, as the pyramid's
            // base does.
            return word_at(model, face + 4 + 12 * corner + 4 * (axis % 3)) + 7.0;
        };
        // Splits the face into a fan of triangles around corner 0: a quad gives two.
        for (int k = 1; k + 1 < model[face]; ++k) {
            for (int a = 0; a < 3; ++a)
                volume += at(0, a) * (at(k, a + 1) * at(k + 1, a + 2) - at(k, a + 2) * at(k + 1, a + 1)) / 6;
        }
    }
    // Each box is 2 * 3 * 4 = 24 and the pyramid 3 * 3 * 4 / 3 = 12, and a unit of 10 multiplies
    // volumes by 1000.
    EXPECT_NEAR(volume, (4 * 24 + 12) * 1000, 0.01);
}

TEST_F(Baker, ACliffIsRoughAndFitsItsOwnStart) {
    constexpr int STEPS = 13;  // no multiple of any swell's stride
    const Mesh rock =
        carve({.seed = 3, .length = 1300, .steps = STEPS, .ledges = {{10, 0, 50, 20}, {90, 400, 50, 20}}});
    ASSERT_EQ(rock.size(), STEPS);
    // Each pair names a corner of the first face and the corner of the last that must meet it when
    // the cliff is repeated 1300 further on. Height and depth must match exactly there, yet differ
    // halfway.
    for (const auto& [start, end] : {std::pair{0, 1}, std::pair{3, 2}}) {
        const Point first = rock.front().corners[start], last = rock.back().corners[end];
        EXPECT_NEAR(last[0] - first[0], 1300, 1e-9);
        EXPECT_EQ(last[1], first[1]);
        EXPECT_EQ(last[2], first[2]);
        EXPECT_NE(rock[STEPS / 2].corners[start][1], first[1]);
    }
}

TEST_F(Baker, ShadingNeitherMakesNorSpoilsARecolourSlot) {
    source("wall.inc", "loft open y\nsection 0  0 0  9 0\nsection 9  0 0  9 0\nend\n");  // faces along z
    const Blob model = bake_model(source("a.model", R"(
        colour white ffffff
        colour navy 000010
        shade 50 1 0 0
            use white
            include wall.inc
            use navy
            include wall.inc
            use slot_0800
            include wall.inc
        end)"));
    // The cast comes before the shift, as a colour such as 0x8410 sets the sign bit and would
    // otherwise drag ones down with it.
    const auto colour = [&](int face) { return static_cast<u32>(word_at(model, 128 + 64 * face)) >> 16; };
    EXPECT_EQ(colour(0), 0x8410);
    // Half of blue 0x10 is 8, which is 0x0001 in 565, so the baker has to move it off the slot's
    // value.
    EXPECT_EQ(colour(1), 0x0821);  // half of navy would be slot_0001
    EXPECT_EQ(colour(2), 0x0800);
}

TEST_F(Baker, ScriptsAndDemosLandWhereTheGameReadsThem) {
    // Steps count from 0, so the commands land at 1 and 3, unused steps are 0, and the end mark
    // takes the last of the five.
    EXPECT_EQ(bake_script(source("a.timeline", "stage 6\nlength 5\n3 boss\n1 diver_pair\n")),
              (Blob{0, 25, 0, 21, 255}));

    source("a.demo", "slot 4\nseed 77\ndifficulty 101.5\noption_e 1\n2 left a\n1\n1 abort\n");
    const Blob demos = bake_demos(folder);
    std::vector<s32> words;
    // A slot is 86400 bytes and its frames start at word 16: two of left and a, one idle, then the
    // abort. The difficulty is stored times 10000.
    for (int index : {0, 1, 2, 3, 15, 16, 17, 18, 19, 20})
        words.push_back(word_at(demos, 4 * 86400 + 4 * index));
    EXPECT_EQ(words, (std::vector<s32>{77, 77, 1015000, 1, 0, 0x12, 0x12, 0, 0x40, 0}));
}

}  // namespace
