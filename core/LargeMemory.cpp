#include "core/LargeMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace tavrin {

void* AllocateLarge(std::size_t size) {
    void* block = nullptr;
    if (size < kHugePageSize) {
        block = std::malloc(size == 0 ? 1 : size);
        if (block == nullptr) throw std::bad_alloc();
        return block;
    }
    if (size > SIZE_MAX - kHugePageSize) throw std::bad_alloc();
    const std::size_t rounded = (size + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
    if (posix_memalign(&block, kHugePageSize, rounded) != 0) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only advice: where huge pages are off or used up, ordinary pages serve.
    madvise(block, rounded, MADV_HUGEPAGE);
#endif
    return block;
}

void FreeLarge(void* block) noexcept { std::free(block); }

}  // namespace tavrin
