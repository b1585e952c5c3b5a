#include "document/Progress.h"

namespace tavrin {

bool ProgressMeter::Report(std::uint64_t done) {
    if (cancelled_) return false;
    next_ = done + kStep;
    if (callback_(done, total_) || !cancellable_) return true;
    cancelled_ = true;
    next_ = 0;
    return false;
}

void ProgressMeter::ThrowIfCancelled(FileOperation operation, const std::string& path) const {
    if (cancelled_) throw FileException(FileError{operation, path, FileErrorReason::Cancelled, 0});
}

void MeteredStream::Write(const char* data, std::size_t size) {
    if (!meter_.GoOn(written_)) meter_.ThrowIfCancelled(FileOperation::Write, path_);
    to_.Write(data, size);
    written_ += size;
}

void MeteredStream::StartOver() {
    to_.StartOver();
    written_ = 0;
}

}  // namespace tavrin
