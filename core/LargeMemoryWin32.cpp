#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/LargeMemory.h"

namespace tavrin {

// Windows has no posix_memalign; _aligned_malloc's blocks go back through
// _aligned_free, so every block is taken from it, small ones at the usual alignment.
void* AllocateLarge(std::size_t size) {
    const bool large = size >= kHugePageSize;
    if (large && size > SIZE_MAX - kHugePageSize) throw std::bad_alloc();
    const std::size_t alignment = large ? kHugePageSize : alignof(std::max_align_t);
    void* block = _aligned_malloc(size == 0 ? 1 : size, alignment);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void FreeLarge(void* block) noexcept { _aligned_free(block); }

}  // namespace tavrin
