#include "doc/LineFeeds.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrin {

namespace {

// A bit for each of the sixty-four bytes at p, set where the byte is LF.
std::uint64_t LineFeedBits(const char* p) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const auto sixteen = [&](int i) -> std::uint64_t {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)));
    };
    return sixteen(0) | sixteen(1) << 16 | sixteen(2) << 32 | sixteen(3) << 48;
#else
    std::uint64_t bits = 0;
    for (int i = 0; i < 64; ++i) bits |= std::uint64_t{p[i] == '\n'} << i;
    return bits;
#endif
}

}  // namespace

std::size_t LineFeeds::FindFurther(const char* buffer, std::size_t from, std::size_t stop) {
    if (from >= stop) return kNone;
    std::uint64_t bits = 0;  // where from lies in the block seen last, it holds no LF from from on
    if (from < block_ || from >= block_ + kBlock) {
        block_ = from - from % kBlock;
        bits_ = LineFeedBits(buffer + block_);
        bits = bits_ & ~std::uint64_t{0} << (from - block_);
    }
    while (bits == 0 && block_ + kBlock < stop) {
        block_ += kBlock;
        bits = bits_ = LineFeedBits(buffer + block_);
    }
    if (bits == 0) return kNone;
    const std::size_t at = block_ + static_cast<std::size_t>(std::countr_zero(bits));
    return at < stop ? at : kNone;
}

}  // namespace tavrin
