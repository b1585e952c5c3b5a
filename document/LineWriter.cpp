#include "document/LineWriter.h"

namespace tavrin {

namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 20;

}  // namespace

LineWriter::LineWriter(ByteStream& stream) : stream_(stream), buffer_(kBufferSize) {}

void LineWriter::Flush() {
    if (used_ == 0) return;
    const std::size_t size = used_;
    used_ = 0;
    stream_.Write(buffer_.data(), size);
}

}  // namespace tavrin
