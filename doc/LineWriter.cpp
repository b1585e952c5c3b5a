#include "doc/LineWriter.h"

#include <algorithm>

namespace tavrin {

namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 20;

}  // namespace

LineWriter::LineWriter(ByteStream& stream) : stream_(stream), buffer_(kBufferSize) {}

void LineWriter::Append(std::string_view bytes) {
    if (bytes.size() > buffer_.size() - used_) Flush();
    if (bytes.size() > buffer_.size()) return stream_.Write(bytes.data(), bytes.size());
    std::copy(bytes.begin(), bytes.end(), buffer_.data() + used_);
    used_ += bytes.size();
}

void LineWriter::Flush() {
    if (used_ == 0) return;
    const std::size_t size = used_;
    used_ = 0;
    stream_.Write(buffer_.data(), size);
}

}  // namespace tavrin
