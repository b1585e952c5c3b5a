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

    // Writes text, at most kMaxLineBytes as every line is, and kLineEnd.
    void WriteLine(std::string_view text) {
        assert(text.size() <= kMaxLineBytes);
        if (text.size() + kLineEnd.size() > buffer_.size() - used_) Flush();
        char* end = std::copy(text.begin(), text.end(), buffer_.data() + used_);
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
