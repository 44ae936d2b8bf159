// The packs' container: a ZIP, alone or behind a program.
#pragma once

#include "packs/baker/files.h"

namespace baker {

struct ArchiveEntry {
    std::string name;
    Blob bytes;
};

// Uncompressed, so that the game reads in place, and undated, so that equal content gives equal bytes.
void write_archive(const Path& output, const std::vector<ArchiveEntry>& entries);

// One file that both runs as the program and opens as the archive.
void attach_archive(const Path& program, const Path& archive, const Path& output);

}  // namespace baker
