// A temporary folder for one test, and whole-file access to what lies in it.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

// Owns a uniquely named folder from construction to destruction, and can't be copied, since the
// first copy to go would delete the folder under the other.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp() writes the final name over the X's, so it needs a string it can change.
        std::string pattern = std::filesystem::temp_directory_path() / "corvanth-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
        path_ = pattern;
    }
    ~ScratchFolder() {
        // A destructor must not throw, so errors are dropped. Permissions come back first, in case
        // a test made the folder read-only.
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    long entry_count() const { return std::distance(std::filesystem::directory_iterator(path_), {}); }

private:
    std::filesystem::path path_;
};

inline std::string file_contents(const std::filesystem::path& path) {
    // A file that can't be opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void set_file_contents(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}
