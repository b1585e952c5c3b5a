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
    char* Allocate(std::size_t size) {
        // Inline: a file read stores each of its lines here.
        if (size > left_) AddBlock(size);
        char* at = free_;
        free_ += size;
        left_ -= size;
        return at;
    }
    // Copies the bytes into the arena, with room for at least room bytes in all, and
    // returns where they now are.
    char* Store(std::string_view bytes, std::size_t room = 0);
    void Clear();
    std::size_t BytesReserved() const { return reserved_; }

private:
    // Starts a new block with room for at least size bytes.
    void AddBlock(std::size_t size);

    // Blocks grow from small (a short file takes little) to large (a long one takes
    // few blocks).
    static constexpr std::size_t kFirstBlockSize = std::size_t{64} << 10;
    static constexpr std::size_t kLargestBlockSize = std::size_t{8} << 20;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t nextBlockSize_ = kFirstBlockSize;
    char* free_ = nullptr;
    std::size_t left_ = 0;
    std::size_t reserved_ = 0;
};

}  // namespace tavrin
