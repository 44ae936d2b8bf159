// The baker on small scripts, paths, demos, tables and lists.
#include "packs/baker/data/demos.h"
#include "packs/baker/data/paths.h"
#include "packs/baker/data/script.h"
#include "packs/baker/data/tables.h"
#include "packs/baker/pack/pack.h"
#include "tests/packs/source_folder.h"

namespace {

using namespace baker;
using DataBaker = SourceFolder;

// Feeds short sources to the bakers and checks both outcomes. The first test pairs each bad source
// with text from its refusal, which carries the line number and the reason. The second compares a
// baked script and demo with exact bytes and words.
TEST_F(DataBaker, RefusalsNameTheFileAndTheLine) {
    expect_refusals("a.timeline", bake_script,
                    {{"stage 6\nlength 9\n# none here\n1 dart\n", ":4: stage 6 has no command 'dart'"},
                     {"stage 1\nlength 9\n3 dart\n3 boss\n", ":4: step 3 is taken by line 3"},
                     {"stage 1\nlength 9\n8 dart\n", ":3: step 8 is past"}});
    expect_refusals("a.table", bake_sound_table,
                    {{"include a.table\n", ":1: this file includes itself"},
                     {"effect 0 A 11025 12 100\n", ":1: a sample has 8 or 16 bits"}});
    expect_refusals("a.paths", bake_paths,
                    {{"\npath 0 5\nat 2 40 0\n", ":2: step 0 of this path is too long"}});
    expect_refusals("a.txt", bake_staff_text, {{"\n" + std::string(33, 'x'), ":2: the line is wider"}});

    const auto demos = [&](const Path&) { bake_demos(folder); };
    // A slot has 86400 bytes, or 21600 words; 16 come before the keys, so 21584 steps fill it and
    // one more is refused.
    expect_refusals("a.demo", demos, {{"slot 0\n21584 a\n1 abort\n", ":3: the demo outgrows"}});

    source("data/three.bin", "abc");
    const auto pack = [&](const Path& file) { bake_pack(file, folder, folder / "out.zip"); };
    expect_refusals("a.list", pack, {{"RCDATA THREE 4 three.bytes\n", ":1: three.bytes makes 3 bytes"}});
}

TEST_F(DataBaker, ScriptsAndDemosLandWhereTheGameReadsThem) {
    // Commands land at their steps whatever the order written, idle steps are 0, and 255 takes the
    // last of the 5 bytes.
    EXPECT_EQ(bake_script(source("a.timeline", "stage 6\nlength 5\n3 boss\n1 diver_pair\n")),
              (Blob{0, 25, 0, 21, 255}));

    source("a.demo", "slot 4\nseed 77\ndifficulty 101.5\noption_e 1\n2 left a\n1\n1 abort\n");
    const Blob demos = bake_demos(folder);
    std::vector<s32> words;
    // Slot 4 starts at byte 345600: the seed stands twice, 101.5 becomes 1015000, and the keys run
    // from word 16.
    for (int index : {0, 1, 2, 3, 15, 16, 17, 18, 19, 20})
        words.push_back(word_at(demos, 4 * 86400 + 4 * index));
    EXPECT_EQ(words, (std::vector<s32>{77, 77, 1015000, 1, 0, 0x12, 0x12, 0, 0x40, 0}));
}

}  // namespace
