// A file mapped into memory, for reading only.
#pragma once

#include <filesystem>

#include "platform/types.h"

namespace platform {

// Gives back the memory of bytes that are mapped from a file and never written, as a program's constants are.
// They stay valid: what is read again is fetched again. Any other memory would be wiped.
void trim_mapped(Bytes bytes);

class MappedFile {
public:
    // Throws std::system_error.
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    Bytes bytes() const { return {static_cast<const u8*>(start_), size_}; }
    void trim() const { trim_mapped(bytes()); }

private:
    void* start_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace platform
