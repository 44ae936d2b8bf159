// Eight neighbouring pixels at a time, in the compiler's portable vectors.
//
// A block starts at a column that is a multiple of eight, so it never crosses the end of a row; a mask says
// which of its pixels belong to the shape.
#pragma once

#include <array>
#include <bit>
#include <cstring>

#include "platform/types.h"

namespace platform::raster {

constexpr int BLOCK = 8;

using Lanes = u16 __attribute__((vector_size(16)));
using SignedLanes = s16 __attribute__((vector_size(16)));
// Half a block each.
using Floats = float __attribute__((vector_size(16)));
using Ints = s32 __attribute__((vector_size(16)));

constexpr int block_start(int x) { return x & -BLOCK; }

inline Lanes all_lanes(int value) { return Lanes{} + static_cast<u16>(value); }

inline Lanes load(const u16* pixels) {
    Lanes lanes;
    std::memcpy(&lanes, pixels, sizeof lanes);
    return lanes;
}

inline void store(u16* pixels, Lanes lanes) { std::memcpy(pixels, &lanes, sizeof lanes); }

template <class Index>
Lanes gather(const u16* from, const Index* at) {
    return Lanes{from[at[0]], from[at[1]], from[at[2]], from[at[3]],
                 from[at[4]], from[at[5]], from[at[6]], from[at[7]]};
}

// A mask's lanes are all ones or all zeros.
inline Lanes mask_of(SignedLanes comparison) { return std::bit_cast<Lanes>(comparison); }
inline Lanes choose(Lanes mask, Lanes set, Lanes clear) { return (set & mask) | (clear & ~mask); }
inline Lanes lesser(Lanes a, Lanes b) { return a < b ? a : b; }

inline bool any(Lanes mask) {
    const auto halves = std::bit_cast<std::array<u64, 2>>(mask);
    return (halves[0] | halves[1]) != 0;
}

// The pixels of the block at x that lie from `left` up to, but not at, `right`.
inline Lanes columns_between(int x, int left, int right) {
    const SignedLanes columns = SignedLanes{0, 1, 2, 3, 4, 5, 6, 7} + static_cast<s16>(x);
    return mask_of((columns >= static_cast<s16>(left)) & (columns < static_cast<s16>(right)));
}

// NaN becomes `low`, so the result always fits an integer.
inline Ints whole_within(Floats value, Floats low, Floats high) {
    value = value > low ? value : low;
    value = value < high ? value : high;
    return __builtin_convertvector(value, Ints);
}

}  // namespace platform::raster
