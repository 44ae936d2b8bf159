// A file mapped into memory, for reading only.
#include "platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

namespace platform {

// Only whole pages, as those at either end may be shared with something else.
void trim_mapped(Bytes bytes) {
    const std::size_t page = sysconf(_SC_PAGESIZE);
    void* first = const_cast<u8*>(bytes.data());
    std::size_t size = bytes.size();
    if (std::align(page, page, first, size)) madvise(first, size - size % page, MADV_DONTNEED);
}

MappedFile::MappedFile(const std::filesystem::path& path) {
    std::error_code error;
    size_ = std::filesystem::file_size(path, error);
    if (error) throw std::system_error(error);
    if (size_ == 0) return;

    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category());
    start_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, descriptor, 0);
    const int cause = errno;
    close(descriptor);
    if (start_ == MAP_FAILED) throw std::system_error(cause, std::generic_category());
}

MappedFile::~MappedFile() {
    if (start_) munmap(start_, size_);
}

}  // namespace platform
