// A ZIP archive, bare or appended to a program, read where it lies.
#include "platform/pack.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

// The constructors index the archive's directory by upper-case name, working back from the trailer
// at its end. No entry is unpacked until find() asks for it; unpack() then locates its bytes,
// inflates them if need be and checks size and CRC, and the entry keeps the result for later
// calls. Stored entries are handed out as views of the archive itself, deflated ones as views of a
// buffer that the entry owns. Damage is thrown through require().
constexpr u32 STORED = 0;
constexpr u32 DEFLATED = 8;
// The size comes from the archive, so this bounds what a damaged entry can make inflate_whole()
// allocate.
constexpr u32 LARGEST_INFLATED_SIZE = 64 << 20;
constexpr std::size_t CHECKED_AT_ONCE = 256 << 10;

// A little-endian number in a record.
struct Field {
    int offset, size;
};
constexpr Field SIGNATURE = {0, 4};

namespace trailer {
constexpr u32 MARK = 0x06054B50, LENGTH = 22, LONGEST_COMMENT = 0xFFFF;
constexpr Field ENTRY_COUNT = {10, 2}, DIRECTORY_SIZE = {12, 4}, DIRECTORY_OFFSET = {16, 4};
constexpr Field COMMENT_LENGTH = {20, 2};
}  // namespace trailer

namespace listing {
constexpr u32 MARK = 0x02014B50, LENGTH = 46;
constexpr Field METHOD = {10, 2}, CRC = {16, 4}, PACKED_SIZE = {20, 4}, SIZE = {24, 4};
constexpr Field NAME_LENGTH = {28, 2}, EXTRA_LENGTH = {30, 2}, COMMENT_LENGTH = {32, 2};
constexpr Field HEADER_OFFSET = {42, 4};
}  // namespace listing

namespace header {
constexpr u32 MARK = 0x04034B50, LENGTH = 30;
constexpr Field NAME_LENGTH = {26, 2}, EXTRA_LENGTH = {28, 2};
}  // namespace header

void require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// Offset is tested first, so the subtraction cannot wrap, and no sum is formed that could
// overflow.
Bytes slice(Bytes bytes, u64 offset, u64 size) {
    require(offset <= bytes.size() && size <= bytes.size() - offset, "the archive is cut short");
    return bytes.subspan(offset, size);
}

// Goes from the last byte to the first: 50 4B 03 04 gives 0x04034B50. The record must already be
// long enough for the field.
u32 read(Bytes record, Field field) {
    u32 value = 0;
    for (int i = field.size - 1; i >= 0; --i) value = value << 8 | record[field.offset + i];
    return value;
}

// Changes ASCII letters only and ignores the locale, so that stored and requested names fold
// alike.
std::string upper_case(std::string name) {
    for (char& letter : name) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return name;
}

// The name that an entry bears in front of its bytes.
Bytes name_in_header(Bytes archive, u64 offset) {
    const Bytes record = slice(archive, offset, header::LENGTH);
    return slice(archive, offset + header::LENGTH, read(record, header::NAME_LENGTH));
}

// The trailer ends the archive, but for a comment whose length it gives.
u64 find_trailer(Bytes archive) {
    // Tries a comment of 0 bytes, then 1, and so on. The stated length must match as well as the
    // mark, as those four bytes may also turn up inside a comment.
    for (u64 comment = 0; comment <= trailer::LONGEST_COMMENT; ++comment) {
        if (archive.size() < trailer::LENGTH + comment) break;
        const Bytes record = archive.last(trailer::LENGTH + comment);
        if (read(record, SIGNATURE) == trailer::MARK && read(record, trailer::COMMENT_LENGTH) == comment) {
            return archive.size() - record.size();
        }
    }
    throw std::runtime_error("it is not a pack, or it is cut short");
}

std::vector<u8> inflate_whole(Bytes packed, u32 size) {
    require(size <= LARGEST_INFLATED_SIZE, "the entry is too large");
    std::vector<u8> bytes(size);
    // An empty vector may have a null data pointer, which zlib refuses as output.
    if (size == 0) return bytes;
    z_stream stream = {.next_in = packed.data(),
                       .avail_in = static_cast<uInt>(packed.size()),
                       .next_out = bytes.data(),
                       .avail_out = size};
    // Negative window bits select raw deflate data, which has no zlib header or checksum; unpack()
    // checks the CRC instead.
    require(inflateInit2(&stream, -MAX_WBITS) == Z_OK, "there is no memory to unpack the entry");
    // One call is enough because the buffer has the full stated size. Data that unpacks to more
    // does not reach the stream's end, and data that unpacks to less leaves room over.
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    // Runs before the result is judged, so that zlib's state is freed even when the entry is
    // damaged.
    inflateEnd(&stream);
    require(whole, "the entry is damaged");
    return bytes;
}

}  // namespace

Pack::Pack(const std::filesystem::path& path)
    : origin_(path), file_(std::in_place, path), archive_(file_->bytes()) {
    read_directory();
    // Reading the directory and the headers touched pages that are not needed again soon.
    trim();
}

Pack::Pack(Bytes archive, std::string origin) : origin_(std::move(origin)), archive_(archive) {
    read_directory();
}

Bytes Pack::find(std::string_view name) {
    const auto found = entries_.find(upper_case(std::string(name)));
    if (found == entries_.end()) return {};
    Entry& entry = found->second;
    // If unpack() throws, checked stays empty and the next call tries again. An entry of no bytes
    // is remembered too, though callers cannot tell it from a missing one.
    if (!entry.checked) entry.checked = unpack(entry);
    return *entry.checked;
}

void Pack::trim() const {
    if (file_) file_->trim();
}

void Pack::read_directory() {
    const u64 trailer_offset = find_trailer(archive_);
    const Bytes end = archive_.subspan(trailer_offset);
    const u64 size = read(end, trailer::DIRECTORY_SIZE), stated_offset = read(end, trailer::DIRECTORY_OFFSET);
    // Also keeps the prefix below from wrapping. With a trailer at 1600, a directory of 100 bytes
    // and a stated offset of 500, the prefix is 1000: the length of the program in front.
    require(stated_offset + size <= trailer_offset, "its directory is damaged");
    // An archive that was merely appended counts its offsets from its own start, not the file's.
    const u64 prefix = trailer_offset - size - stated_offset;
    const Bytes directory = archive_.subspan(trailer_offset - size, size);

    u64 offset = 0;
    for (u32 left = read(end, trailer::ENTRY_COUNT); left > 0; --left) {
        const Bytes record = slice(directory, offset, listing::LENGTH);
        require(read(record, SIGNATURE) == listing::MARK, "its directory is damaged");
        const Bytes name = slice(directory, offset + listing::LENGTH, read(record, listing::NAME_LENGTH));
        const u64 header_offset = prefix + read(record, listing::HEADER_OFFSET);
        // No checksum covers the names, and an entry with a damaged one would merely seem absent.
        require(std::ranges::equal(name, name_in_header(archive_, header_offset)),
                "its directory is damaged");
        // Names that differ only in case share one place, and the later entry wins.
        entries_[upper_case({name.begin(), name.end()})] = {
            .method = read(record, listing::METHOD),
            .crc = read(record, listing::CRC),
            .packed_size = read(record, listing::PACKED_SIZE),
            .size = read(record, listing::SIZE),
            .header_offset = header_offset,
        };
        offset += listing::LENGTH + name.size() + read(record, listing::EXTRA_LENGTH) +
                  read(record, listing::COMMENT_LENGTH);
    }
    // Bytes left over, or a step past the end, mean that the entry count and the directory's size
    // disagree.
    require(offset == size, "its directory is damaged");
}

Bytes Pack::unpack(Entry& entry) const {
    const Bytes record = slice(archive_, entry.header_offset, header::LENGTH);
    require(read(record, SIGNATURE) == header::MARK, "the entry is damaged");
    // The lengths must come from this header, as its extra field may differ in length from the
    // directory's.
    const u64 start = entry.header_offset + header::LENGTH + read(record, header::NAME_LENGTH) +
                      read(record, header::EXTRA_LENGTH);
    Bytes bytes = slice(archive_, start, entry.packed_size);

    require(entry.method == STORED || entry.method == DEFLATED, "the entry is packed in an unknown way");
    // The inflated bytes move into the entry first and the view is then taken of that buffer, so
    // it outlives this call.
    if (entry.method == DEFLATED) bytes = entry.inflated = inflate_whole(bytes, entry.size);
    // For a stored entry this is also the test that its packed and full sizes agree.
    require(bytes.size() == entry.size && checksum(bytes) == entry.crc, "the entry is damaged");
    return bytes;
}

// A piece of music is megabytes long, and need never be in memory all at once.
u32 Pack::checksum(Bytes bytes) const {
    uLong crc = 0;
    for (std::size_t done = 0; done < bytes.size(); done += CHECKED_AT_ONCE) {
        // Drops the mapped pages of the chunk just summed. An entry of 1 MiB takes four chunks and
        // three trims; one of up to 256 KiB takes none.
        if (done != 0) trim();
        crc = crc32_z(crc, &bytes[done], std::min(bytes.size() - done, CHECKED_AT_ONCE));
    }
    return static_cast<u32>(crc);
}

}  // namespace platform
