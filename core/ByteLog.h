#pragma once
// Records of bytes written one after another and read back in the same order. They
// are kept in blocks, so that a log of tens of megabytes grows without copying what it
// holds; a record never straddles two blocks.
#include <cassert>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace tavrin {

class ByteLog {
public:
    // Room for a record of at most size bytes, valid until Commit; nullptr where the last
    // block has none, and Grow must add one.
    char* Room(std::size_t size) { return size <= static_cast<std::size_t>(end_ - free_) ? free_ : nullptr; }
    // The record at Room ends at end.
    void Commit(char* end) {
        assert(free_ <= end && end <= end_);
        free_ = end;
    }
    // Adds a block with room for a record of size bytes, unless the blocks would then
    // hold more than most bytes: false then. Throws std::bad_alloc where there is no memory.
    bool Grow(std::size_t size, std::size_t most);
    // Each block's records, in the order they were written.
    template <class Visit>
    void ForEachBlock(Visit&& visit) const {
        for (std::size_t i = 0; i < blocks_.size(); ++i) {
            const char* bytes = blocks_[i].bytes.get();
            visit(std::string_view(bytes, i + 1 < blocks_.size() ? blocks_[i].used : free_ - bytes));
        }
    }
    std::size_t BytesReserved() const { return reserved_; }
    // The bytes the records take, with the unused ends of blocks but the last.
    std::size_t BytesWritten() const { return reserved_ - static_cast<std::size_t>(end_ - free_); }

private:
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size;
        std::size_t used;  // but in the last block, whose use free_ tells
    };
    static constexpr std::size_t kSmallestBlock = std::size_t{4} << 10;
    static constexpr std::size_t kLargestBlock = std::size_t{1} << 20;
    std::vector<Block> blocks_;
    // The free room of the last block: a record costs two pointers' look, not the block's.
    char* free_ = nullptr;
    char* end_ = nullptr;
    std::size_t reserved_ = 0;
};

}  // namespace tavrin
