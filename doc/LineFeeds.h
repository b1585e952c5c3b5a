#pragma once
// Finding the line feeds of a buffer that is read line after line. Sixty-four bytes are
// looked at in one go and what they hold is kept for the searches that follow, so that
// a short line mostly costs a few instructions, where a call of memchr for each line
// cost as much as the rest of its reading.
#include <bit>
#include <cstddef>
#include <cstdint>

namespace tavrin {

class LineFeeds {
public:
    static constexpr std::size_t kNone = SIZE_MAX;
    // Bytes past a buffer's end that Find reads (and never counts): the buffer must
    // have them.
    static constexpr std::size_t kPadding = 64;

    // The first LF in buffer[from, stop), or kNone.
    std::size_t Find(const char* buffer, std::size_t from, std::size_t stop) {
        // Inline, the usual search: the LF lies in the block seen last.
        if (from >= block_ && from < block_ + kBlock) {
            const std::uint64_t bits = bits_ & ~std::uint64_t{0} << (from - block_);
            if (bits != 0) {
                const std::size_t at = block_ + static_cast<std::size_t>(std::countr_zero(bits));
                return at < stop ? at : kNone;
            }
        }
        return FindFurther(buffer, from, stop);
    }
    // The buffer's bytes changed: what was seen of them no longer holds.
    void Forget() { block_ = kForgotten; }

private:
    static constexpr std::size_t kBlock = 64;
    static constexpr std::size_t kForgotten = SIZE_MAX - kBlock;  // past every search

    std::size_t FindFurther(const char* buffer, std::size_t from, std::size_t stop);

    // The block of sixty-four bytes of the buffer seen last, by its offset, and a bit
    // for each of its bytes, set where the byte is LF.
    std::size_t block_ = kForgotten;
    std::uint64_t bits_ = 0;
};

}  // namespace tavrin
