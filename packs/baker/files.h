// Whole-file reading and writing, and the error that every part of the baker throws.
#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/types.h"

namespace baker {

using Path = std::filesystem::path;
using Blob = std::vector<u8>;

// A refusal, worded for whoever edits the source.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
    Error(const Path& file, const std::string& what) : std::runtime_error(file.string() + ": " + what) {}
};

Blob read_file(const Path& path);
std::string read_text(const Path& path);
void write_file(const Path& path, Bytes bytes);

// Tells the build, in Make's syntax, which files `output` was made from: in a file of its name plus `.d`.
void write_depfile(const Path& output, const std::set<Path>& inputs);

// Little-endian stores into a blob that is already large enough.
void put_u16(Blob& blob, size_t offset, u16 value);
void put_u32(Blob& blob, size_t offset, u32 value);

}  // namespace baker
