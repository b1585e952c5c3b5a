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

// A read or a write, made again where a signal interrupted it; returns how many bytes it
// moved. A failure names path.
template <class Call>
std::size_t Retried(FileOperation operation, const std::string& path, Call call) {
    for (;;) {
        const ssize_t moved = call();
        if (moved >= 0) return static_cast<std::size_t>(moved);
        if (errno != EINTR) Fail(operation, path, errno);
    }
}

}  // namespace

void ByteStream::WritePartAt(const char* /*data*/, std::size_t /*size*/, std::uint64_t /*offset*/) {
    Fail(FileOperation::Write, "", EBADF);
}

std::size_t FdStream::Read(char* buffer, std::size_t size) {
    return Retried(FileOperation::Read, path_, [&] { return ::read(fd_, buffer, size); });
}

std::size_t FdStream::ReadAt(char* buffer, std::size_t size, std::uint64_t offset) {
    return Retried(FileOperation::Read, path_, [&] { return ::pread(fd_, buffer, size, static_cast<off_t>(offset)); });
}

void FdStream::Write(const char* data, std::size_t size) {
    for (std::size_t done = 0; done < size;)
        done += Retried(FileOperation::Write, path_, [&] { return ::write(fd_, data + done, size - done); });
}

void FdStream::WriteAt(const char* data, std::size_t size, std::uint64_t offset) {
    for (std::size_t done = 0; done < size;) {
        done += Retried(FileOperation::Write, path_, [&] {
            return ::pwrite(fd_, data + done, size - done, static_cast<off_t>(offset + done));
        });
    }
}

std::size_t RangeStream::Read(char* buffer, std::size_t size) {
    if (position_ >= end_) return 0;
    const std::size_t got =
        ReadAt(buffer, static_cast<std::size_t>(std::min<std::uint64_t>(size, end_ - position_)), position_);
    position_ += got;
    return got;
}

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
