#include "document/RereadableStream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>

namespace tavrin {

namespace {

[[noreturn]] void FailToRewind(const std::string& path) {
    throw FileException(FileError{FileOperation::Read, path, FileErrorReason::System, errno});
}

}  // namespace

RereadableStream::RereadableStream(int fd, std::string path, bool keep) : input_(fd, std::move(path)), keeping_(keep) {
    struct stat st {};
    // A regular file read from its start is read again by going back there; one handed
    // in part-read is kept as a pipe is.
    seekable_ = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::lseek(fd, 0, SEEK_CUR) == 0;
    if (!keeping_ || seekable_) return;
    // Most files never need reading again: one without room for its copy fails only
    // where it does.
    unkept_ = FileErrorOf(FileOperation::Write, TemporaryFolder(),
                          [&] { kept_.emplace(OpenUnnamedTemporaryFile(), TemporaryFolder()); });
}

RereadableStream::~RereadableStream() { DropKept(); }

void RereadableStream::DropKept() {
    if (kept_) ::close(kept_->fd());
    kept_.reset();
    replaying_ = false;
}

std::size_t RereadableStream::Read(char* buffer, std::size_t size) {
    if (replaying_) {
        if (const std::size_t got = kept_->Read(buffer, size)) return got;
        DropKept();  // every kept byte is read again: on with the pipe
    }
    const std::size_t got = input_.Read(buffer, size);
    if (kept_ && keeping_) {
        unkept_ = FileErrorOf(FileOperation::Write, TemporaryFolder(), [&] { kept_->Write(buffer, got); });
        if (unkept_) DropKept();
    }
    return got;
}

void RereadableStream::Write(const char* /*data*/, std::size_t /*size*/) {
    throw FileException(FileError{FileOperation::Write, input_.path(), FileErrorReason::System, EBADF});
}

void RereadableStream::Rewind() {
    assert(keeping_ && !replaying_);
    keeping_ = false;
    if (seekable_) {
        if (::lseek(input_.fd(), 0, SEEK_SET) != 0) FailToRewind(input_.path());
        return;
    }
    if (unkept_) throw FileException(*unkept_);
    if (::lseek(kept_->fd(), 0, SEEK_SET) != 0) FailToRewind(input_.path());
    replaying_ = true;
}

void RereadableStream::StopKeeping() {
    if (!keeping_) return;
    keeping_ = false;
    DropKept();
}

}  // namespace tavrin
