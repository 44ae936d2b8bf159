// Stretches rows of a sheet's copy to the width at which a sprite is drawn.
#pragma once

#include "render/software/painter.h"
#include "render/software/placement.h"

// All rows of a sprite read the same columns, so those are worked out once.
class RowSampler {
public:
    // For the picture's columns from `left` up to `right`, less those that would read outside the sheet.
    RowSampler(const Placement& place, int source_centre, int left, int right);

    int left() const { return left_; }
    int count() const { return count_; }

    // False when every pixel that it read is transparent.
    bool sample(const u16* sheet_row, PixelRow& to) const;

private:
    static constexpr int SHUFFLE_WIDTH = 8;

    bool prepare_shuffles();
    bool shuffle(const u16* sheet_row, PixelRow& to) const;

    int left_, count_ = 0;
    RowOf<u16> columns_;
    // The two bytes of each pixel, counted from the first column of its eight.
    RowOf<u16> byte_pairs_;
    bool shuffles_;
};
