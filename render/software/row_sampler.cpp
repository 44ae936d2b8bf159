// Stretching rows: eight pixels with one pair of byte shuffles where the processor has them.
#include "render/software/row_sampler.h"

#ifdef __x86_64__
#include <immintrin.h>
#endif

RowSampler::RowSampler(const Placement& place, int source_centre, int left, int right) : left_(left) {
    for (int x = left; x < right; ++x) {
        const s64 column = source_centre + place.source_x(x);
        if (column < 0) {
            ++left_;
        } else if (column < SHEET_WIDTH) {
            columns_[count_++] = static_cast<u16>(column);
        }
    }
    shuffles_ = use_wide_vectors && prepare_shuffles();
}

// They serve while each eight pixels come from sixteen neighbouring columns: down to about half size.
bool RowSampler::prepare_shuffles() {
    for (int first = 0; first < count_; first += SHUFFLE_WIDTH) {
        for (int i = first; i < first + SHUFFLE_WIDTH; ++i) {
            const int offset = columns_[std::min(i, count_ - 1)] - columns_[first];
            if (offset >= 2 * SHUFFLE_WIDTH) return false;
            byte_pairs_[i] = static_cast<u16>(offset * 0x0202 + 0x0100);
        }
    }
    return true;
}

#ifdef __x86_64__
// Reads a little past the sheet's last column, which the copy's wider rows allow.
[[gnu::target("avx2")]] bool RowSampler::shuffle(const u16* sheet_row, PixelRow& to) const {
    __m128i seen = _mm_setzero_si128();
    for (int i = 0, count = count_; i < count; i += SHUFFLE_WIDTH) {
        const auto* from = reinterpret_cast<const __m128i*>(sheet_row + columns_[i]);
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&byte_pairs_[i]));
        const __m128i in_second_half = _mm_slli_epi16(bytes, 3);  // bit 4 of each byte, moved to its top
        const __m128i pixels =
            _mm_blendv_epi8(_mm_shuffle_epi8(_mm_loadu_si128(from), bytes),
                            _mm_shuffle_epi8(_mm_loadu_si128(from + 1), bytes), in_second_half);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&to[i]), pixels);
        seen = _mm_or_si128(seen, pixels);
    }
    return !_mm_testz_si128(seen, seen);
}
#endif

bool RowSampler::sample(const u16* sheet_row, PixelRow& to) const {
#ifdef __x86_64__
    if (shuffles_) return shuffle(sheet_row, to);
#endif
    u16 seen = 0;
    for (int i = 0; i < count_; ++i) seen |= to[i] = sheet_row[columns_[i]];
    return seen != 0;
}
