// Reading archives, sound and damaged.
#include "platform/pack.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "tests/support/scratch_folder.h"

namespace {

const std::string STORED_TEXT = "kept as it is";
const std::string DEFLATED_TEXT(300, 'z');

// Written by another library than the one under test.
std::string sample_archive() {
    const ScratchFolder folder;
    zip_t* archive = zip_open((folder.path() / "a.zip").c_str(), ZIP_CREATE, nullptr);
    const auto add = [&](const char* name, const std::string& text, int method) {
        // The last argument leaves the text with the caller, and libzip reads it only on closing,
        // so it must outlive this lambda. Both texts are constants at namespace level.
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        zip_set_file_compression(archive, zip_file_add(archive, name, source, 0), method, 0);
    };
    add("A/STORED", STORED_TEXT, ZIP_CM_STORE);
    add("A/DEFLATED", DEFLATED_TEXT, ZIP_CM_DEFLATE);
    // A lower-case name lets the lookup be tried with the capitals on either side.
    add("a/lower", STORED_TEXT, ZIP_CM_STORE);
    // With a comment behind it the end record is no longer the last thing in the archive, so a
    // reader has to search back for it.
    zip_set_archive_comment(archive, "note", 4);
    // Closing is what writes the archive to disk, so it has to come before reading it back.
    zip_close(archive);
    return file_contents(folder.path() / "a.zip");
}

std::string entry_of(const std::string& archive, const char* name) {
    const std::vector<u8> exact(archive.begin(), archive.end());  // so that ASan sees any overrun
    platform::Pack pack(exact, "the sample");
    const Bytes bytes = pack.find(name);
    // Copied out while the pack still exists. A missing name gives an empty string.
    return {bytes.begin(), bytes.end()};
}

TEST(Pack, ReadsABareArchiveAndOneAppendedToAProgram) {
    // Offsets inside the archive count from its own start, so behind the prefix each of them is 17
    // bytes short.
    for (const std::string prefix : {"", "a program's bytes"}) {
        const std::string archive = prefix + sample_archive();
        EXPECT_EQ(entry_of(archive, "A/STORED"), STORED_TEXT);
        EXPECT_EQ(entry_of(archive, "A/DEFLATED"), DEFLATED_TEXT);
        EXPECT_EQ(entry_of(archive, "A/ABSENT"), "");
    }
}

TEST(Pack, FindsANameInEitherCase) {
    EXPECT_EQ(entry_of(sample_archive(), "a/Stored"), STORED_TEXT);
    EXPECT_EQ(entry_of(sample_archive(), "A/LOWER"), STORED_TEXT);
}

TEST(Pack, RefusesAnArchiveThatIsCutShortAnywhere) {
    const std::string archive = sample_archive();
    // The sizes run up to one byte less than the whole, so losing just the end of the archive
    // comment must be refused too.
    for (std::size_t size = 0; size < archive.size(); ++size) {
        EXPECT_THROW(entry_of(archive.substr(0, size), "A/STORED"), std::runtime_error) << size;
    }
}

TEST(Pack, GivesTheRightBytesOrARefusalWhicheverByteIsDamaged) {
    const std::string sound = sample_archive();
    for (std::size_t at = 0; at < sound.size(); ++at) {
        std::string damaged = sound;
        damaged[at] ^= 0x03;  // also turns the count of entries from 2 to 1
        for (const auto& [name, text] : {std::pair{"A/STORED", STORED_TEXT}, {"A/DEFLATED", DEFLATED_TEXT}}) {
            // The exact text or a runtime_error passes. An empty result, as for a missing name,
            // fails here, and so does an exception of another type.
            try {
                EXPECT_EQ(entry_of(damaged, name), text) << at;
            } catch (const std::runtime_error&) {
            }
        }
    }
}

}  // namespace
