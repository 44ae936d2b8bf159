// A ZIP archive, bare or appended to a program, read where it lies.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mapped_file.h"

namespace platform {

// Whatever is wrong with the file or the archive is thrown as a std::runtime_error.
class Pack {
public:
    explicit Pack(const std::filesystem::path& path);
    // The bytes must outlast the pack.
    Pack(Bytes archive, std::string origin);

    // Empty when there is no such entry, in either case of letters. An entry is checked when it is first
    // asked for.
    Bytes find(std::string_view name);

    const std::string& origin() const { return origin_; }
    // Gives back the memory of what has been read so far. Entries stay valid.
    void trim() const;

private:
    struct Entry {
        u32 method, crc, packed_size, size;
        u64 header_offset;
        std::optional<Bytes> checked;
        std::vector<u8> inflated;
    };

    void read_directory();
    Bytes unpack(Entry& entry) const;
    u32 checksum(Bytes bytes) const;

    std::string origin_;
    std::optional<MappedFile> file_;
    Bytes archive_;
    std::map<std::string, Entry> entries_;  // by name in upper case
};

}  // namespace platform
