// Bakes an ABC score into a track of 8-bit mono samples.
#pragma once

#include "packs/baker/files.h"

namespace baker {

struct TrackShape {
    int rate = 0;
    size_t length = 0;  // samples
    bool loops = true;
};

// A loop ends exactly on its last bar line, with what still rings there folded onto its start; a track that
// plays once rings out to silence. Working files are named after `scratch`.
Blob render_track(const Path& score, const Path& sound_font, const TrackShape& shape, const Path& scratch);

}  // namespace baker
