// The model baker on small sources: what they become, and how bad ones are refused.
#include "packs/baker/models/model.h"
#include "packs/baker/models/rock.h"
#include "tests/packs/source_folder.h"

namespace {

using namespace baker;
using ModelBaker = SourceFolder;

TEST_F(ModelBaker, RefusalsNameTheFileAndTheLine) {
    expect_refusals("a.model", bake_model,
                    {{"v 0 0 0\nf 1 2 3\n", ":2: '2' is not"},
                     {"\nmirror x\nbox 0 0 0 1 1 1\n", ":2: this 'mirror' has no end"},
                     {"move 1 2 3 4\nend\n", ":1: expected 4 words"},
                     {"loft caped\nend\n", ":1: unknown option 'caped'"},
                     {"box 0 0 0 1 1 1 xy\n", ":1: 'xy' is not a side"},
                     {"repeat 301 2 0 0\nbox 0 0 0 1 1 1\nend\n", ": has 1806 faces"},
                     {"\ninclude a.model\n", ":2: this file includes itself"}});
}

TEST_F(ModelBaker, GeneratedModelsAreClosedAndFaceOutward) {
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
    // The mirror doubles a box that is repeated twice, giving 4 boxes of 6 faces. The loft runs
    // from four corners to a single point, so it has 4 sides and only one cap.
    ASSERT_EQ(word_at(model, 8), 4 * 6 + 5);
    double volume = 0;  // by the divergence theorem, which a missing or inverted face upsets
    // Faces start at byte 128 and take 64 bytes each: the corner count in byte 0, the slot's low
    // byte in byte 2, and corners of three words from byte 4.
    for (size_t face = 128; face < model.size(); face += 64) {
        EXPECT_EQ(model[face + 2], 0x20);
        const auto at = [&](int corner, int axis) {
            // The 7.0 moves the origin off the planes of the faces. A face through the origin adds
            // nothing to the sum, so without the shift its absence would go unnoticed.
            return word_at(model, face + 4 + 12 * corner + 4 * (axis % 3)) + 7.0;
        };
        for (int k = 1; k + 1 < model[face]; ++k) {
            for (int a = 0; a < 3; ++a)
                volume += at(0, a) * (at(k, a + 1) * at(k + 1, a + 2) - at(k, a + 2) * at(k + 1, a + 1)) / 6;
        }
    }
    // Each box holds 2 * 3 * 4 = 24 and the pyramid 3 * 3 * 4 / 3 = 12. A unit of 10 multiplies
    // volumes by 1000.
    EXPECT_NEAR(volume, (4 * 24 + 12) * 1000, 0.01);
}

TEST_F(ModelBaker, ACliffIsRoughAndFitsItsOwnStart) {
    constexpr int STEPS = 13;  // no multiple of any swell's stride
    const Mesh rock =
        carve({.seed = 3, .length = 1300, .steps = STEPS, .ledges = {{10, 0, 50, 20}, {90, 400, 50, 20}}});
    ASSERT_EQ(rock.size(), STEPS);
    // Corners 0 and 3 of the first piece must meet corners 1 and 2 of the last, exactly one length
    // further along x, so that copies laid end to end join up.
    for (const auto& [start, end] : {std::pair{0, 1}, std::pair{3, 2}}) {
        const Point first = rock.front().corners[start], last = rock.back().corners[end];
        EXPECT_NEAR(last[0] - first[0], 1300, 1e-9);
        EXPECT_EQ(last[1], first[1]);
        EXPECT_EQ(last[2], first[2]);
        // A perfectly flat rock would pass the checks above, so the middle piece has to differ in
        // height.
        EXPECT_NE(rock[STEPS / 2].corners[start][1], first[1]);
    }
}

TEST_F(ModelBaker, ShadingNeitherMakesNorSpoilsARecolourSlot) {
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
    // The colour is the upper half of a face's first word. Each include of wall.inc adds one face,
    // so faces 0, 1 and 2 are white, navy and the slot.
    const auto colour = [&](int face) { return static_cast<u32>(word_at(model, 128 + 64 * face)) >> 16; };
    EXPECT_EQ(colour(0), 0x8410);
    EXPECT_EQ(colour(1), 0x0821);  // half of navy would be slot_0001
    // The slot's number comes through the shade unchanged, where a plain colour would have been
    // darkened.
    EXPECT_EQ(colour(2), 0x0800);
}

}  // namespace
