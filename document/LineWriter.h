#pragma once
// Writes lines into a byte stream, each followed by CR LF, through one large buffer, so
// that millions of lines cost few system calls.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/ListConstants.h"
#include "document/ByteStream.h"

namespace tavrin {

// The line end every line is written with.
inline constexpr std::string_view kLineEnd = "\r\n";

class LineWriter {
public:
    explicit LineWriter(ByteStream& stream);

    // Writes a line, given in up to three pieces one after another (at most kMaxLineBytes
    // together, as every line is), and kLineEnd.
    void WriteLine(std::string_view head, std::string_view middle = {}, std::string_view tail = {}) {
        const std::size_t size = head.size() + middle.size() + tail.size() + kLineEnd.size();
        assert(size <= kMaxLineBytes + kLineEnd.size());
        if (size > buffer_.size() - used_) Flush();
        char* end = buffer_.data() + used_;
        end = std::copy(head.begin(), head.end(), end);
        end = std::copy(middle.begin(), middle.end(), end);
        end = std::copy(tail.begin(), tail.end(), end);
        end = std::copy(kLineEnd.begin(), kLineEnd.end(), end);
        used_ = static_cast<std::size_t>(end - buffer_.data());
    }
    // Hands everything written so far to the stream; what is not flushed is not
    // written. Throws FileException.
    void Flush();

private:
    ByteStream& stream_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

}  // namespace tavrin
