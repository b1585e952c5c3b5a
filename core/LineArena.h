#pragma once
// Byte storage for the texts of a line list: large blocks filled one after another,
// so that a million lines cost a few allocations, not a million. Stored bytes never
// move until the arena is cleared.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace tavrin {

class LineArena {
public:
    // Room for size bytes, to be filled by the caller.
    char* Allocate(std::size_t size);
    // Copies the bytes into the arena and returns where they now are.
    char* Store(std::string_view bytes);
    void Clear();
    std::size_t BytesReserved() const { return reserved_; }

private:
    static constexpr std::size_t kBlockSize = std::size_t{1} << 20;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;
    std::size_t left_ = 0;
    std::size_t reserved_ = 0;
};

}  // namespace tavrin
