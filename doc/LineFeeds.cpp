#include "doc/LineFeeds.h"

namespace tavrin {

std::size_t LineFeeds::FindFurther(const char* buffer, std::size_t from, std::size_t stop) {
    if (from >= stop) return kNone;
    std::uint64_t bits = 0;  // where from lies in the block seen last, it holds no LF from from on
    if (from < block_ || from >= block_ + kBlock) {
        block_ = from - from % kBlock;
        bits_ = Bits(buffer + block_);
        bits = bits_ & ~std::uint64_t{0} << (from - block_);
    }
    while (bits == 0 && block_ + kBlock < stop) {
        block_ += kBlock;
        bits = bits_ = Bits(buffer + block_);
    }
    return bits != 0 ? First(bits, stop) : kNone;
}

}  // namespace tavrin
