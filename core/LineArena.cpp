#include "core/LineArena.h"

#include <algorithm>
#include <cstring>

namespace tavrin {

char* LineArena::Store(std::string_view bytes) {
    if (bytes.size() > left_) {
        const std::size_t size = std::max(kBlockSize, bytes.size());
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        free_ = blocks_.back().get();
        left_ = size;
        reserved_ += size;
    }
    char* at = free_;
    if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
    free_ += bytes.size();
    left_ -= bytes.size();
    return at;
}

void LineArena::Clear() {
    blocks_.clear();
    free_ = nullptr;
    left_ = 0;
    reserved_ = 0;
}

}  // namespace tavrin
