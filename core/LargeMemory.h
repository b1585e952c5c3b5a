#pragma once
// Memory for the big arrays of a line list: its item records and its text blocks.
// A block of 2 MiB or more is aligned to 2 MiB and, where the system offers it, marked
// for transparent huge pages, so that filling a million lines costs a few dozen page
// faults instead of tens of thousands (each of them a trip into the kernel).
#include <cstddef>

namespace tavrin {

inline constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

// Throws std::bad_alloc when the memory is not there.
void* AllocateLarge(std::size_t size);
void FreeLarge(void* block) noexcept;

struct LargeDeleter {
    void operator()(char* block) const noexcept { FreeLarge(block); }
};

template <class T>
struct LargeAllocator {
    using value_type = T;
    LargeAllocator() = default;
    template <class U>
    LargeAllocator(const LargeAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
    void deallocate(T* block, std::size_t) noexcept { FreeLarge(block); }
    friend bool operator==(const LargeAllocator&, const LargeAllocator&) { return true; }
};

}  // namespace tavrin
