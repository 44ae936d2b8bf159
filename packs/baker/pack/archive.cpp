// Writes ZIP archives and puts them behind programs.
#include "packs/baker/pack/archive.h"

#include <zip.h>

#include <memory>
#include <tuple>

namespace baker {
namespace {

// Builds uncompressed ZIPs with libzip, and joins one to the end of another file by patching its
// offsets. add_entry lends libzip the entries' bytes without a copy, and they are read when
// zip_close writes the file, so the entries have to outlive that call. attach_archive works on
// plain bytes instead: it checks the closing record, shifts the offsets by the program's length,
// then writes both parts as one file.
constexpr u16 FIRST_DOS_DATE = 1 << 5 | 1;  // 1 January 1980

// Offsets in the archive's closing record, and in each entry of its directory.
constexpr size_t END_RECORD_BYTES = 22, END_ENTRY_COUNT = 10, END_DIRECTORY_OFFSET = 16;
constexpr size_t ENTRY_BYTES = 46, ENTRY_TEXT_LENGTHS[] = {28, 30, 32}, ENTRY_HEADER_OFFSET = 42;
constexpr u32 END_SIGNATURE = 0x06054B50;

u32 get_u16(const Blob& blob, size_t offset) { return blob.at(offset) | blob.at(offset + 1) << 8; }
u32 get_u32(const Blob& blob, size_t offset) {
    return get_u16(blob, offset) | get_u16(blob, offset + 2) << 16;
}

bool add_entry(zip_t* zip, const ArchiveEntry& entry) {
    zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, 0);
    // libzip takes over the source only when the add succeeds; after a failure it is still ours to
    // free.
    if (index < 0) zip_source_free(source);
    return index >= 0 && zip_set_file_compression(zip, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_dostime(zip, index, 0, FIRST_DOS_DATE, 0) == 0;
}

// An archive's offsets count from the start of its file.
void shift_offsets(Blob& zip, u32 distance) {
    // The closing record has to be the last 22 bytes. The caller checks the length first, or this
    // subtraction would wrap.
    const size_t end = zip.size() - END_RECORD_BYTES;
    // Stays unshifted for the walk below, since the blob still begins at the archive's own byte 0.
    size_t entry = get_u32(zip, end + END_DIRECTORY_OFFSET);
    put_u32(zip, end + END_DIRECTORY_OFFSET, static_cast<u32>(entry + distance));
    for (u32 left = get_u16(zip, end + END_ENTRY_COUNT); left > 0; --left) {
        put_u32(zip, entry + ENTRY_HEADER_OFFSET, get_u32(zip, entry + ENTRY_HEADER_OFFSET) + distance);
        // Entries vary in length: 46 fixed bytes plus three texts, so one with an 8-byte name and
        // nothing else takes 54.
        size_t length = ENTRY_BYTES;
        for (size_t field : ENTRY_TEXT_LENGTHS) length += get_u16(zip, entry + field);
        entry += length;
    }
}

}  // namespace

void write_archive(const Path& output, const std::vector<ArchiveEntry>& entries) {
    std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                 zip_discard);
    if (!zip) throw Error(output, "cannot be written");
    for (const ArchiveEntry& entry : entries) {
        if (!add_entry(zip.get(), entry)) throw Error(output, entry.name + ": " + zip_strerror(zip.get()));
    }
    // A failed close leaves the handle alive, and the throw then lets zip_discard free it.
    if (zip_close(zip.get()) != 0) throw Error(output, zip_strerror(zip.get()));
    std::ignore = zip.release();  // closing freed it
}

void attach_archive(const Path& program, const Path& archive, const Path& output) {
    Blob whole = read_file(program), zip = read_file(archive);
    if (zip.size() < END_RECORD_BYTES || get_u32(zip, zip.size() - END_RECORD_BYTES) != END_SIGNATURE) {
        throw Error(archive, "is not one of the baker's archives");
    }
    // Behind a program of 1000 bytes, a directory at 500 is recorded at 1500.
    shift_offsets(zip, static_cast<u32>(whole.size()));
    whole.insert(whole.end(), zip.begin(), zip.end());
    remove(output);  // a running game has the old file mapped, and keeps it this way
    write_file(output, whole);
    permissions(output, status(program).permissions());
}

}  // namespace baker
