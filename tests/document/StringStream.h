#pragma once
// A byte stream over a string, handing out reads in pieces of a chosen size (so that
// lines cross the reader's refills), and able to fail after a number of bytes.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <string>

#include "document/ByteStream.h"

namespace tavrin::test {

class StringStream : public ByteStream {
public:
    explicit StringStream(std::string input = {}, std::size_t piece = std::numeric_limits<std::size_t>::max())
        : input_(std::move(input)), piece_(piece) {}

    std::size_t Read(char* buffer, std::size_t size) override {
        ++reads;
        if (position_ >= failAfter) throw FileException(FileError{FileOperation::Read, "memory", FileErrorReason::System, EIO});
        const std::size_t n = std::min({size, piece_, input_.size() - position_, failAfter - position_});
        std::memcpy(buffer, input_.data() + position_, n);
        position_ += n;
        return n;
    }
    void Write(const char* data, std::size_t size) override {
        if (output.size() + size > failAfter) throw FileException(FileError{FileOperation::Write, "memory", FileErrorReason::System, ENOSPC});
        output.append(data, size);
    }
    void StartOver() override { output.clear(); }

    std::string output;
    std::size_t failAfter = std::numeric_limits<std::size_t>::max();
    int reads = 0;

private:
    std::string input_;
    std::size_t piece_;
    std::size_t position_ = 0;
};

}  // namespace tavrin::test
