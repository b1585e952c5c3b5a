#include "core/ByteLog.h"

#include <algorithm>

namespace tavrin {

bool ByteLog::Grow(std::size_t size, std::size_t most) {
    // Each block twice the last, up to a limit: a short log takes little, a long one few
    // allocations.
    const std::size_t grown = blocks_.empty() ? kSmallestBlock : std::min(2 * blocks_.back().size, kLargestBlock);
    const std::size_t blockSize = std::max(size, grown);
    if (blockSize > most || reserved_ > most - blockSize) return false;
    auto bytes = std::make_unique_for_overwrite<char[]>(blockSize);
    if (!blocks_.empty()) blocks_.back().used = static_cast<std::size_t>(free_ - blocks_.back().bytes.get());
    blocks_.push_back({std::move(bytes), blockSize, 0});
    free_ = blocks_.back().bytes.get();
    end_ = free_ + blockSize;
    reserved_ += blockSize;
    return true;
}

}  // namespace tavrin
