// The small resources: sound tables, plain bytes and the staff roll.
#pragma once

#include "packs/baker/files.h"

namespace baker {

// A sound table (.table):
//
//     include FILE
//     music  INDEX NAME RATE BITS LENGTH CD_TRACK
//     effect INDEX NAME RATE BITS LENGTH [BYTES_PER_SECOND]
Blob bake_sound_table(const Path& source);

enum SoundColumn {
    SOUND_INDEX = 1,
    SOUND_NAME,
    SOUND_RATE,
    SOUND_BITS,
    SOUND_LENGTH,
    SOUND_CD_TRACK,
    SOUND_BYTE_RATE = SOUND_CD_TRACK
};

// Bytes written out (.bytes): numbers, or VALUE*COUNT for a run.
Blob bake_bytes(const Path& source);

// The staff roll (.txt): every line as it stands, empty ones too.
Blob bake_staff_text(const Path& source);

}  // namespace baker
