// A fixture with a folder for small sources, which lasts as long as the test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "packs/baker/files.h"
#include "tests/support/scratch_folder.h"

class SourceFolder : public testing::Test {
    // Declared before `folder`, whose initialiser needs its path. Members are built in the order
    // of their declaration.
    ScratchFolder scratch_;

protected:
    struct BadSource {
        std::string text;
        std::string complaint;  // how the refusal goes on after the file's path
    };

    // The space makes a test fail if a path is passed to another program without proper quoting.
    const baker::Path folder = scratch_.path() / "with a space";

    baker::Path source(const std::string& name, const std::string& text) {
        baker::write_file(folder / name, baker::Blob(text.begin(), text.end()));
        return folder / name;
    }

    // Writes each text under the same name, replacing the last one, and expects `bake` to throw a
    // baker::Error that starts with the file's path and the complaint. Only the start is compared,
    // so a complaint may stop in mid-sentence.
    void expect_refusals(const std::string& name, const std::function<void(const baker::Path&)>& bake,
                         std::initializer_list<BadSource> cases) {
        for (const auto& [text, complaint] : cases) {
            const baker::Path file = source(name, text);
            try {
                bake(file);
                ADD_FAILURE() << "accepted: " << text;
            } catch (const baker::Error& error) {
                EXPECT_TRUE(std::string(error.what()).starts_with(file.string() + complaint)) << error.what();
            }
        }
    }
};

// Reads four bytes in the machine's own byte order. Copying them allows an offset that isn't
// aligned for a word. The caller must leave four bytes from the offset on.
inline s32 word_at(const baker::Blob& blob, size_t offset) {
    s32 word;
    std::memcpy(&word, &blob.at(offset), sizeof word);
    return word;
}
