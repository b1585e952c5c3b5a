#pragma once
// Finding the line feeds of a buffer that is read line after line. Sixty-four bytes are
// looked at in one go and what they hold is kept for the searches that follow, so that
// a short line mostly costs a few instructions, where a call of memchr for each line
// cost as much as the rest of its reading.
#include <bit>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrin {

class LineFeeds {
public:
    static constexpr std::size_t kNone = SIZE_MAX;
    // Bytes past a buffer's end that Find reads (and never counts): the buffer must
    // have them.
    static constexpr std::size_t kPadding = 64;

    // The first LF in buffer[from, stop), or kNone.
    std::size_t Find(const char* buffer, std::size_t from, std::size_t stop) {
        // Inline, the usual search: the LF lies in the block seen last, or the next.
        if (from >= block_ && from < block_ + kBlock) {
            std::uint64_t bits = bits_ & ~std::uint64_t{0} << (from - block_);
            if (bits == 0 && block_ + kBlock < stop) {
                block_ += kBlock;
                bits = bits_ = Bits(buffer + block_);
            }
            if (bits != 0) return First(bits, stop);
        }
        return FindFurther(buffer, from, stop);
    }
    // The buffer's bytes changed: what was seen of them no longer holds.
    void Forget() { block_ = kForgotten; }

private:
    static constexpr std::size_t kBlock = 64;
    static constexpr std::size_t kForgotten = SIZE_MAX - kBlock;  // past every search

    // A bit for each of the sixty-four bytes at p, set where the byte is LF.
    static std::uint64_t Bits(const char* p) {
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
    // The first of the LFs of bits, those of the block seen last, that lies before stop;
    // bits is not 0.
    std::size_t First(std::uint64_t bits, std::size_t stop) const {
        const std::size_t at = block_ + static_cast<std::size_t>(std::countr_zero(bits));
        return at < stop ? at : kNone;
    }
    std::size_t FindFurther(const char* buffer, std::size_t from, std::size_t stop);

    // The block of sixty-four bytes of the buffer seen last, by its offset, and its Bits.
    std::size_t block_ = kForgotten;
    std::uint64_t bits_ = 0;
};

}  // namespace tavrin
