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
    // Room for a record of at most size bytes, valid until Commit; throws std::bad_alloc
    // when there is none.
    char* Room(std::size_t size) {
        if (blocks_.empty() || size > blocks_.back().size - blocks_.back().used) AddBlock(size);
        Block& block = blocks_.back();
        return block.bytes.get() + block.used;
    }
    // The record at Room takes its first size bytes.
    void Commit(std::size_t size) {
        Block& block = blocks_.back();
        assert(size <= block.size - block.used);
        block.used += size;
    }
    // Each block's records, in the order they were written.
    template <class Visit>
    void ForEachBlock(Visit&& visit) const {
        for (const Block& block : blocks_) visit(std::string_view(block.bytes.get(), block.used));
    }
    std::size_t BytesReserved() const { return reserved_; }

private:
    void AddBlock(std::size_t size);

    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size, used;
    };
    static constexpr std::size_t kSmallestBlock = std::size_t{4} << 10;
    static constexpr std::size_t kLargestBlock = std::size_t{1} << 20;
    std::vector<Block> blocks_;
    std::size_t reserved_ = 0;
};

}  // namespace tavrin
