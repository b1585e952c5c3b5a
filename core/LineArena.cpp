#include "core/LineArena.h"

#include <algorithm>
#include <cstring>

namespace tavrin {

char* LineArena::Allocate(std::size_t size) {
    if (size > left_) {
        const std::size_t blockSize = std::max(kBlockSize, size);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
        free_ = blocks_.back().get();
        left_ = blockSize;
        reserved_ += blockSize;
    }
    char* at = free_;
    free_ += size;
    left_ -= size;
    return at;
}

char* LineArena::Store(std::string_view bytes) {
    char* at = Allocate(bytes.size());
    if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
    return at;
}

void LineArena::Clear() {
    blocks_.clear();
    free_ = nullptr;
    left_ = 0;
    reserved_ = 0;
}

}  // namespace tavrin
