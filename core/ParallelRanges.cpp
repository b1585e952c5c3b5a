#include "core/ParallelRanges.h"

#include <algorithm>

namespace tavrin {

namespace {

// Fewer items a range would not pay for its thread.
constexpr std::size_t kLeastItemsPerRange = std::size_t{1} << 16;
constexpr std::size_t kMostRanges = 8;

}  // namespace

std::size_t RangeCountFor(std::size_t count) {
    return std::clamp<std::size_t>(count / kLeastItemsPerRange, 1, kMostRanges);
}

}  // namespace tavrin
