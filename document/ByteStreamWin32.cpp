// The byte streams on Windows: a descriptor is the C runtime's, over a Win32 handle
// that the streams read and write directly, always in binary.
#include "document/Win32Api.h"

#include <io.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <fcntl.h>

#include "document/ByteStream.h"
#include "document/WidePath.h"

namespace tavrin {

namespace {

[[noreturn]] void Fail(FileOperation operation, const std::string& path, DWORD error,
                       FileErrorReason reason = FileErrorReason::System) {
    throw FileException(FileError{operation, path, reason, static_cast<int>(error)});
}

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// Win32 moves at most 4 GB less a byte per call.
DWORD Piece(std::size_t size) { return static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30)); }

bool MoveTo(HANDLE handle, std::uint64_t offset) {
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(handle, at, nullptr, FILE_BEGIN);
}

}  // namespace

void ByteStream::StartOver() { Fail(FileOperation::Write, "", ERROR_INVALID_FUNCTION); }

std::size_t FdStream::Read(char* buffer, std::size_t size) {
    DWORD got = 0;
    if (ReadFile(HandleOf(fd_), buffer, Piece(size), &got, nullptr)) return got;
    const DWORD error = GetLastError();
    // The writer of a pipe has gone: its end.
    if (error == ERROR_BROKEN_PIPE) return 0;
    Fail(FileOperation::Read, path_, error);
}

void FdStream::Write(const char* data, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
        DWORD wrote = 0;
        if (!WriteFile(HandleOf(fd_), data + done, Piece(size - done), &wrote, nullptr))
            Fail(FileOperation::Write, path_, GetLastError());
        done += wrote;
    }
}

void FdStream::StartOver() {
    if (!MoveTo(HandleOf(fd_), 0) || !SetEndOfFile(HandleOf(fd_))) Fail(FileOperation::Write, path_, GetLastError());
}

TailStream::TailStream(int fd, std::string path) : FdStream(fd, std::move(path)) {
    // A file opened to append on Windows stands at its end already: the offset tells.
    LARGE_INTEGER at{};
    if (!SetFilePointerEx(HandleOf(fd), LARGE_INTEGER{}, &at, FILE_CURRENT))
        Fail(FileOperation::Write, this->path(), GetLastError());
    start_ = static_cast<std::uint64_t>(at.QuadPart);
}

void TailStream::StartOver() {
    if (!MoveTo(HandleOf(fd()), start_) || !SetEndOfFile(HandleOf(fd())))
        Fail(FileOperation::Write, path(), GetLastError());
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

std::string TemporaryFolder() {
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH) return ".";
    std::string path = Utf8FromWide(std::wstring_view(folder, length));
    if (path.size() > 1 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    return path;
}

int OpenUnnamedTemporaryFile() {
    const std::string where = TemporaryFolder();
    wchar_t name[MAX_PATH + 1];
    if (GetTempFileNameW(WidePath(where).c_str(), L"tvr", 0, name) == 0)
        Fail(FileOperation::Write, where, GetLastError());
    // The name goes with the last handle; nobody else may open it meanwhile.
    const HANDLE handle = CreateFileW(name, GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        DeleteFileW(name);
        Fail(FileOperation::Write, where, error);
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        Fail(FileOperation::Write, where, ERROR_TOO_MANY_OPEN_FILES);
    }
    return fd;
}

void CopyAll(FdStream& from, ByteStream& to) {
    if (!MoveTo(HandleOf(from.fd()), 0)) Fail(FileOperation::Read, from.path(), GetLastError());
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    const std::unique_ptr<char[]> piece(new char[kPiece]);
    while (const std::size_t got = from.Read(piece.get(), kPiece)) to.Write(piece.get(), got);
}

FdCloser::~FdCloser() {
    if (fd_ >= 0) _close(fd_);
}

}  // namespace tavrin
