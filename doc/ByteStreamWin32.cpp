// The byte streams on Windows: a descriptor is the C runtime's, over a Win32 handle
// that the streams read and write directly, always in binary.
#include "doc/Win32Api.h"

#include <io.h>

#include <algorithm>
#include <climits>
#include <fcntl.h>

#include "doc/ByteStream.h"
#include "doc/WidePath.h"

namespace tavrin {

namespace {

[[noreturn]] void Fail(FileOperation operation, const std::string& path, DWORD error,
                       FileErrorReason reason = FileErrorReason::System) {
    throw FileException(FileError{operation, path, reason, static_cast<int>(error)});
}

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// Win32 moves at most 4 GB less a byte per call.
DWORD Piece(std::size_t size) { return static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30)); }

OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return at;
}

// A read that meets the end: of a pipe whose writer has gone, or of a file at an offset.
bool AtTheEnd(DWORD error) { return error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF; }

std::size_t ReadHandle(HANDLE handle, const std::string& path, char* buffer, std::size_t size,
                       OVERLAPPED* at) {
    DWORD got = 0;
    if (ReadFile(handle, buffer, Piece(size), &got, at)) return got;
    const DWORD error = GetLastError();
    if (AtTheEnd(error)) return 0;
    Fail(FileOperation::Read, path, error);
}

void WriteHandle(HANDLE handle, const std::string& path, const char* data, std::size_t size,
                 std::uint64_t* offset) {
    for (std::size_t done = 0; done < size;) {
        DWORD wrote = 0;
        OVERLAPPED at = offset != nullptr ? At(*offset + done) : OVERLAPPED{};
        if (!WriteFile(handle, data + done, Piece(size - done), &wrote, offset != nullptr ? &at : nullptr))
            Fail(FileOperation::Write, path, GetLastError());
        done += wrote;
    }
}

}  // namespace

void ByteStream::WritePartAt(const char* /*data*/, std::size_t /*size*/, std::uint64_t /*offset*/) {
    Fail(FileOperation::Write, "", ERROR_INVALID_FUNCTION);
}

std::size_t FdStream::Read(char* buffer, std::size_t size) {
    return ReadHandle(HandleOf(fd_), path_, buffer, size, nullptr);
}

std::size_t FdStream::ReadAt(char* buffer, std::size_t size, std::uint64_t offset) {
    OVERLAPPED at = At(offset);
    return ReadHandle(HandleOf(fd_), path_, buffer, size, &at);
}

void FdStream::Write(const char* data, std::size_t size) { WriteHandle(HandleOf(fd_), path_, data, size, nullptr); }

void FdStream::WriteAt(const char* data, std::size_t size, std::uint64_t offset) {
    WriteHandle(HandleOf(fd_), path_, data, size, &offset);
}

std::size_t RangeStream::Read(char* buffer, std::size_t size) {
    if (position_ >= end_) return 0;
    const std::size_t got =
        ReadAt(buffer, static_cast<std::size_t>(std::min<std::uint64_t>(size, end_ - position_)), position_);
    position_ += got;
    return got;
}

int OpenRegularFileForReading(const std::string& path) {
    // Others may go on reading, writing, renaming or deleting it, as on POSIX. Backup
    // semantics open a folder too, so that it is refused as a folder.
    const HANDLE handle = CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) Fail(FileOperation::Open, path, GetLastError());
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        Fail(FileOperation::Open, path, ERROR_TOO_MANY_OPEN_FILES);
    }
    FdCloser closer(fd);
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(handle) != FILE_TYPE_DISK) Fail(FileOperation::Open, path, 0, FileErrorReason::NotRegularFile);
    if (!GetFileInformationByHandle(handle, &info)) Fail(FileOperation::Open, path, GetLastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) Fail(FileOperation::Open, path, ERROR_DIRECTORY_NOT_SUPPORTED);
    return closer.Release();
}

FdCloser::~FdCloser() {
    if (fd_ >= 0) _close(fd_);
}

}  // namespace tavrin
