#pragma once
// Writes lines into a byte stream, each followed by CR LF, through one large buffer, so
// that millions of lines cost few system calls.
#include <cstddef>
#include <string_view>
#include <vector>

#include "doc/ByteStream.h"

namespace tavrin {

// The line end every line is written with.
inline constexpr std::string_view kLineEnd = "\r\n";

class LineWriter {
public:
    explicit LineWriter(ByteStream& stream);

    // Writes text and kLineEnd.
    void WriteLine(std::string_view text) {
        Append(text);
        Append(kLineEnd);
    }
    // Hands everything written so far to the stream; what is not flushed is not
    // written. Throws FileException.
    void Flush();

private:
    void Append(std::string_view bytes);

    ByteStream& stream_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

}  // namespace tavrin
