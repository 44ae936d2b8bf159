// The game's own resources, linked into the program. BUILTIN_ZIP is the archive's path, from the build.
#include "core/data/packs.h"

asm(".pushsection .rodata\n"
    ".balign 16\n"
    "builtin_zip_begin: .incbin \"" BUILTIN_ZIP
    "\"\n"
    "builtin_zip_end:\n"
    ".popsection");

extern "C" const u8 builtin_zip_begin[], builtin_zip_end[];

Bytes builtin_resource_zip() { return {builtin_zip_begin, builtin_zip_end}; }
