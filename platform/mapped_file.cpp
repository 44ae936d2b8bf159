// A file mapped into memory, for reading only.
#include "platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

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

void MappedFile::trim() const {
    if (start_) madvise(start_, size_, MADV_DONTNEED);
}

}  // namespace platform
