// A file mapped into memory, for reading only.
#pragma once

#include <filesystem>

#include "platform/types.h"

namespace platform {

class MappedFile {
public:
    // Throws std::system_error.
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    Bytes bytes() const { return {static_cast<const u8*>(start_), size_}; }
    // Gives the memory back. The bytes stay valid: what is read again is fetched again.
    void trim() const;

private:
    void* start_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace platform
