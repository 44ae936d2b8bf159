// Whole-file reading and writing.
#include "packs/baker/files.h"

#include <fstream>

namespace baker {
namespace {

// Moves whole files between disk and memory, throwing an Error that names the path when that
// fails. The depfile writer builds a Make rule from absolute, normalised paths and passes it to
// the ordinary file writer. This helper escapes what Make would misread in those paths: a space or
// # gets a backslash, and $ is doubled.
std::string escaped_for_make(const Path& path) {
    std::string escaped;
    for (char c : std::filesystem::absolute(path).lexically_normal().string()) {
        if (c == ' ' || c == '#') escaped += '\\';
        if (c == '$') escaped += '$';
        escaped += c;
    }
    return escaped;
}

}  // namespace

Blob read_file(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || !is_regular_file(path)) throw Error(path, "cannot be read");
    Blob bytes(file_size(path));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        throw Error(path, "is cut short");
    return bytes;
}

std::string read_text(const Path& path) {
    const Blob bytes = read_file(path);
    return {bytes.begin(), bytes.end()};
}

void write_file(const Path& path, Bytes bytes) {
    // A bare file name has no parent folder to create.
    if (path.has_parent_path()) create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Flushing here brings out a failed open or a full disk; the destructor could not report
    // either.
    if (!file.flush()) throw Error(path, "cannot be written");
}

void write_depfile(const Path& output, const std::set<Path>& inputs) {
    std::string rule = escaped_for_make(output) + ":";
    for (const Path& input : inputs) rule += " \\\n  " + escaped_for_make(input);
    rule += '\n';
    // += adds to the file name itself, so `a.bin` becomes `a.bin.d`; /= would make a path inside a
    // folder.
    write_file(Path(output) += ".d", Blob(rule.begin(), rule.end()));
}

void put_u16(Blob& blob, size_t offset, u16 value) {
    // at() throws if the blob is too short, where [] would write past its end.
    blob.at(offset) = static_cast<u8>(value);
    blob.at(offset + 1) = static_cast<u8>(value >> 8);
}

void put_u32(Blob& blob, size_t offset, u32 value) {
    put_u16(blob, offset, static_cast<u16>(value));
    put_u16(blob, offset + 2, static_cast<u16>(value >> 16));
}

}  // namespace baker
