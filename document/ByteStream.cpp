#include "document/ByteStream.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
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

void ByteStream::StartOver() { Fail(FileOperation::Write, "", ESPIPE); }

std::size_t FdStream::Read(char* buffer, std::size_t size) {
    return Retried(FileOperation::Read, path_, [&] { return ::read(fd_, buffer, size); });
}

void FdStream::Write(const char* data, std::size_t size) {
    for (std::size_t done = 0; done < size;)
        done += Retried(FileOperation::Write, path_, [&] { return ::write(fd_, data + done, size - done); });
}

void FdStream::StartOver() {
    if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0) Fail(FileOperation::Write, path_, errno);
}

TailStream::TailStream(int fd, std::string path) : FdStream(fd, std::move(path)) {
    // Appending, a descriptor writes at the file's end wherever its offset stands.
    const int flags = ::fcntl(fd, F_GETFL);
    const off_t at = ::lseek(fd, 0, flags >= 0 && (flags & O_APPEND) ? SEEK_END : SEEK_CUR);
    if (at < 0) Fail(FileOperation::Write, this->path(), errno);
    start_ = static_cast<std::uint64_t>(at);
}

void TailStream::StartOver() {
    const auto at = static_cast<off_t>(start_);
    if (::ftruncate(fd(), at) != 0 || ::lseek(fd(), at, SEEK_SET) != at) Fail(FileOperation::Write, path(), errno);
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

std::string TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

int OpenUnnamedFileIn(const std::string& folder) {
    return ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

bool UnnamedFilesRefused(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

int OpenUnnamedTemporaryFile() {
    const std::string where = TemporaryFolder();
    int fd = OpenUnnamedFileIn(where);
    if (fd < 0 && UnnamedFilesRefused(errno)) {
        // A file system without unnamed files: a named one, its name gone at once.
        std::string name = where + "/tavrin-XXXXXX";
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0) ::unlink(name.c_str());
    }
    if (fd < 0) Fail(FileOperation::Write, where, errno);
    return fd;
}

void CopyAll(FdStream& from, ByteStream& to) {
    if (::lseek(from.fd(), 0, SEEK_SET) != 0) Fail(FileOperation::Read, from.path(), errno);
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    const std::unique_ptr<char[]> piece(new char[kPiece]);
    while (const std::size_t got = from.Read(piece.get(), kPiece)) to.Write(piece.get(), got);
}

FdCloser::~FdCloser() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace tavrin
