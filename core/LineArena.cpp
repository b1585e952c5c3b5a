#include "core/LineArena.h"

#include <algorithm>
#include <cstring>

namespace tavrin {

void LineArena::AddBlock(std::size_t size) {
    const std::size_t blockSize = std::max(nextBlockSize_, size);
    nextBlockSize_ = std::min(2 * nextBlockSize_, kLargestBlockSize);
    auto block = std::make_unique_for_overwrite<char[]>(blockSize);
    // The block is kept before it is used: should keeping it throw, the arena still
    // points into its last block, not into one that was freed.
    blocks_.push_back(std::move(block));
    free_ = blocks_.back().get();
    left_ = blockSize;
    reserved_ += blockSize;
}

char* LineArena::Store(std::string_view bytes, std::size_t room) {
    char* at = Allocate(std::max(bytes.size(), room));
    if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
    return at;
}

void LineArena::Clear() {
    blocks_.clear();
    nextBlockSize_ = kFirstBlockSize;
    free_ = nullptr;
    left_ = 0;
    reserved_ = 0;
}

}  // namespace tavrin
