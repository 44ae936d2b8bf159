// The small resources: sound tables, plain bytes and the staff roll.
#pragma once

#include "packs/baker/source_text.h"

namespace baker {

// A sound table (.table):
//
//     include FILE
//     music  INDEX NAME RATE BITS LENGTH CD_TRACK
//     effect INDEX NAME RATE BITS LENGTH [BYTES_PER_SECOND]
Blob bake_sound_table(const Path& source);
std::vector<Line> read_sound_records(const Path& source);  // its lines, with those of what it includes

// Bytes written out (.bytes): numbers, or VALUE*COUNT for a run.
Blob bake_bytes(const Path& source);

// The staff roll (.txt): every line as it stands, empty ones too.
Blob bake_staff_text(const Path& source);

}  // namespace baker
