#include "doc/ByteStream.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {

namespace {

[[noreturn]] void Fail(FileOperation operation, const std::string& path, int error,
                       FileErrorReason reason = FileErrorReason::System) {
    throw FileException(FileError{operation, path, reason, error});
}

}  // namespace

void ByteStream::WritePartAt(const char* /*data*/, std::size_t /*size*/, std::uint64_t /*offset*/) {
    Fail(FileOperation::Write, "", EBADF);
}

std::size_t FdStream::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) Fail(FileOperation::Read, path_, errno);
    }
}

void FdStream::Write(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd_, data, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            Fail(FileOperation::Write, path_, errno);
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
}

std::size_t RangeStream::Read(char* buffer, std::size_t size) {
    if (position_ >= end_) return 0;
    size = static_cast<std::size_t>(std::min<std::uint64_t>(size, end_ - position_));
    for (;;) {
        const ssize_t got = ::pread(fd_, buffer, size, static_cast<off_t>(position_));
        if (got >= 0) {
            position_ += static_cast<std::uint64_t>(got);
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) Fail(FileOperation::Read, path_, errno);
    }
}

void RangeStream::Write(const char* /*data*/, std::size_t /*size*/) { Fail(FileOperation::Write, path_, EBADF); }

int OpenRegularFileForReading(const std::string& path) {
    // O_NONBLOCK: opening a pipe must not wait for a writer before we can refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) Fail(FileOperation::Open, path, errno);
    FdCloser closer(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) Fail(FileOperation::Open, path, errno);
    if (S_ISDIR(st.st_mode)) Fail(FileOperation::Open, path, EISDIR);
    if (!S_ISREG(st.st_mode)) Fail(FileOperation::Open, path, 0, FileErrorReason::NotRegularFile);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return closer.Release();
}

FdCloser::~FdCloser() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace tavrin
