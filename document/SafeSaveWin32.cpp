// Saving on Windows. The new content goes into a temporary file in the target's folder
// (created new, shared with nobody while written), is flushed to the disk, and takes
// the target's place with ReplaceFileW, which keeps the target's attributes, ACL and
// alternate streams; a new file is moved into place with MOVEFILE_WRITE_THROUGH. A
// symbolic link is resolved first, so that the file it leads to is replaced. A
// read-only file is refused. A file with more than one hard link is written in place,
// its old content copied aside and the room reserved first; a write that fails midway
// puts the old content back. On any failure the temporary file is removed and the
// original is as it was.
#include "document/Win32Api.h"

#include <io.h>

#include <fcntl.h>
#include <new>
#include <random>
#include <utility>
#include <vector>

#include "document/SafeSave.h"
#include "document/SafeSaveSystem.h"
#include "document/WidePath.h"

namespace tavrin {

namespace {

[[noreturn]] void Fail(FileOperation operation, const std::string& path, DWORD error, bool fileChanged = false) {
    throw FileException(FileError{operation, path, FileErrorReason::System, static_cast<int>(error), fileChanged});
}

std::size_t NameStart(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/:");
    return separator == std::string::npos ? 0 : separator + 1;
}

// Closes a handle when it goes.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() { Close(); }
    Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool Close() {
        const bool closed = !valid() || CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }
    // The handle as a C runtime descriptor for the byte streams, which then owns it.
    int Descriptor() {
        const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle_), _O_BINARY);
        if (fd >= 0) handle_ = INVALID_HANDLE_VALUE;
        return fd;
    }

private:
    HANDLE handle_;
};

// What a save needs to know of the name it writes to.
struct Target {
    bool exists = false;
    DWORD attributes = 0;
    bool regular = true;  // a file on a disk, not a device, a pipe or a console
    DWORD links = 1;
    // The file itself: where the name is a symbolic link, or a folder on its way is one,
    // the file it leads to, so that the file is replaced and the link stays.
    std::string file;
};

// The path of the file open at handle, every link on its way resolved; path where it
// leads nowhere else, or where the system cannot tell.
std::string FinalPath(HANDLE handle, const std::string& path, const std::wstring& wide) {
    constexpr DWORD kFlags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    const DWORD needed = GetFinalPathNameByHandleW(handle, nullptr, 0, kFlags);  // with its null
    if (needed == 0) return path;
    std::wstring final(needed, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(handle, final.data(), needed, kFlags);
    if (length == 0 || length >= needed) return path;
    final.resize(length);
    const std::string resolved = Utf8FromWide(PathFromFinalName(final));
    std::wstring full(32768, L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    return full.empty() || SamePathName(resolved, Utf8FromWide(full)) ? path : resolved;
}

Target Examine(const std::string& path, const std::wstring& wide) {
    Target target;
    target.file = path;
    // No access asked: this opens whatever others do with the file.
    Handle handle(CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle.valid()) {
        const DWORD error = GetLastError();
        // A missing folder is found when the temporary file is made in it, as on POSIX.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return target;
        Fail(FileOperation::Write, path, error);
    }
    target.exists = true;
    if (GetFileType(handle.get()) != FILE_TYPE_DISK) {
        target.regular = false;
        return target;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle.get(), &info)) Fail(FileOperation::Write, path, GetLastError());
    target.attributes = info.dwFileAttributes;
    target.links = info.nNumberOfLinks;
    target.file = FinalPath(handle.get(), path, wide);
    return target;
}

// The handle under a stream's descriptor, which stays the stream's to close.
HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// The folder part of path, as the user wrote it, for a message: "." for a bare name.
std::string FolderNamed(const std::string& path) {
    std::string folder = path.substr(0, NameStart(path));
    if (folder.empty()) return ".";
    if (folder.size() > 1 && folder[folder.size() - 2] != ':') folder.pop_back();  // "C:\" stays
    return folder;
}

// Makes a new file named stem and six letters and digits that no file there has,
// shared with nobody while open, as mkstemp does: the name is not the process's, so
// that no file left by an earlier save, ours or another's, stands in the way. Sets
// error where none could be made.
Handle CreateUniqueFile(const std::string& stem, DWORD access, std::string& path, std::wstring& wide, DWORD& error) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        path = stem;
        for (int i = 0; i < 6; ++i) path += kLetters[random() % (sizeof kLetters - 1)];
        wide = WidePath(path);
        Handle handle(CreateFileW(wide.c_str(), access, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (handle.valid()) return handle;
        error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    path.clear();
    wide.clear();
    return Handle();
}

// A new file beside the target, removed unless it was moved into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) {
        const std::string stem = target.substr(0, NameStart(target)) + "." +
                                 target.substr(NameStart(target)).substr(0, 200) + ".tavrin-";
        Handle handle = CreateUniqueFile(stem, GENERIC_READ | GENERIC_WRITE | DELETE, path_, wide_, error_);
        if (!handle.valid()) return;
        fd_ = handle.Descriptor();
        if (fd_ < 0) {
            error_ = ERROR_TOO_MANY_OPEN_FILES;
            handle.Close();
            DeleteFileW(wide_.c_str());
            path_.clear();
        }
    }
    ~TemporaryFile() {
        Close();
        if (!path_.empty()) DeleteFileW(wide_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool created() const { return fd_ >= 0; }
    DWORD error() const { return error_; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    const std::wstring& wide() const { return wide_; }
    bool Close() {
        if (fd_ < 0) return true;
        const bool closed = _close(fd_) == 0;
        fd_ = -1;
        return closed;
    }
    void Moved() { path_.clear(); }

private:
    std::string path_;
    std::wstring wide_;
    int fd_ = -1;
    DWORD error_ = ERROR_SUCCESS;
};

void WriteStraight(const std::string& path, const std::wstring& wide, const std::function<void(ByteStream&)>& write) {
    Handle handle(CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) Fail(FileOperation::Write, path, GetLastError());
    const int fd = handle.Descriptor();
    if (fd < 0) Fail(FileOperation::Write, path, ERROR_TOO_MANY_OPEN_FILES);
    FdCloser closer(fd);
    FdStream stream(fd, path);
    write(stream);
}

bool MoveTo(HANDLE handle, std::uint64_t offset) {
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(handle, at, nullptr, FILE_BEGIN);
}

bool SetLength(HANDLE handle, std::uint64_t length) { return MoveTo(handle, length) && SetEndOfFile(handle); }

// Copies from's content over to's, from the start of both, ends to there and flushes it.
bool CopyContent(HANDLE from, HANDLE to) {
    if (!MoveTo(from, 0) || !MoveTo(to, 0)) return false;
    std::vector<char> piece(std::size_t{1} << 20);
    for (DWORD got = 0;;) {
        if (!ReadFile(from, piece.data(), static_cast<DWORD>(piece.size()), &got, nullptr)) return false;
        if (got == 0) break;
        // A write cut short is followed by one that tells why.
        for (DWORD done = 0, wrote = 0; done < got; done += wrote)
            if (!WriteFile(to, piece.data() + done, got - done, &wrote, nullptr) || wrote == 0) return false;
    }
    return SetEndOfFile(to) && FlushFileBuffers(to);
}

// The old content of a file written in place, copied aside first (beside it, else in the
// folder for temporary files), so that a write that fails midway can put it back. A copy
// that could not be completed is removed at once: half of the old content is worth
// nothing. The copy goes unless kept.
class OldCopy {
public:
    // path: the name saved to, for messages; file: the file it names.
    OldCopy(const std::string& path, const std::string& file, HANDLE target) {
        const std::string beside = file.substr(0, NameStart(file));
        const std::string stem = "." + file.substr(NameStart(file)).substr(0, 200) + ".tavrin-old-";
        DWORD besideError = ERROR_SUCCESS;
        for (const std::string& folder : {beside, TemporaryFolder() + "\\"}) {
            DWORD error = ERROR_SUCCESS;
            copy_ = CreateUniqueFile(folder + stem, GENERIC_READ | GENERIC_WRITE, path_, wide_, error);
            if (copy_.valid()) {
                if (CopyContent(target, copy_.get())) return;
                error = GetLastError();
                copy_.Close();
                DeleteFileW(wide_.c_str());
            }
            if (besideError == ERROR_SUCCESS) besideError = error;
        }
        path_.clear();
        FileError failure{FileOperation::Backup, path, FileErrorReason::System, static_cast<int>(besideError)};
        failure.folder = FolderNamed(file);
        throw FileException(failure);
    }
    ~OldCopy() {
        copy_.Close();
        if (!kept_) DeleteFileW(wide_.c_str());
    }
    OldCopy(const OldCopy&) = delete;
    OldCopy& operator=(const OldCopy&) = delete;

    // Writes the old content back over the file open at target; false where it could not.
    bool PutBack(HANDLE target) const { return CopyContent(copy_.get(), target); }
    // The copy stays, where it is the only old content left.
    const std::string& Keep() {
        kept_ = true;
        return path_;
    }

private:
    Handle copy_;
    std::string path_;
    std::wstring wide_;
    bool kept_ = false;
};

// Keeps the file and with it every hard link. The old content is copied aside and the
// room reserved first, so that a full disk is found before a byte of the file has
// changed, and a write that fails midway puts the old content back.
void WriteInPlace(const std::string& path, const std::string& file, std::uint64_t size,
                  const std::function<void(ByteStream&)>& write) {
    Handle handle(CreateFileW(WidePath(file).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) Fail(FileOperation::Write, path, GetLastError());
    OldCopy old(path, file, handle.get());
    LARGE_INTEGER original{};
    if (!GetFileSizeEx(handle.get(), &original)) Fail(FileOperation::Write, path, GetLastError());
    if (size > static_cast<std::uint64_t>(original.QuadPart) && !SetLength(handle.get(), size)) {
        const DWORD error = GetLastError();
        // A failed reservation may still have lengthened the file.
        if (!SetLength(handle.get(), static_cast<std::uint64_t>(original.QuadPart)))
            Fail(FileOperation::Write, path, error, true);
        Fail(FileOperation::Write, path, error);
    }
    const int fd = handle.Descriptor();
    if (fd < 0) Fail(FileOperation::Write, path, ERROR_TOO_MANY_OPEN_FILES);
    FdCloser closer(fd);
    if (!MoveTo(HandleOf(fd), 0)) Fail(FileOperation::Write, path, GetLastError());
    const auto failed = [&](FileError error) {
        if (!old.PutBack(HandleOf(fd))) {
            error.fileChanged = true;
            error.keptCopy = old.Keep();
        }
        throw FileException(error);
    };
    try {
        FdStream stream(fd, path);
        write(stream);
    } catch (const FileException& e) {
        failed(e.error());
    }
    // What was written ends the file, whatever size promised.
    if (!SetEndOfFile(HandleOf(fd)) || !FlushFileBuffers(HandleOf(fd)))
        failed(FileError{FileOperation::Write, path, FileErrorReason::System, static_cast<int>(GetLastError())});
}

// What ReplaceFileW is to keep of the target's attributes, given to the new content
// beforehand too, since not every implementation of it does keep them.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

void WriteAndReplace(const std::string& path, const std::wstring& wide, const Target& target, TemporaryFile& temp,
                     const std::function<void(ByteStream&)>& write) {
    const bool exists = target.exists;
    {
        FdStream stream(temp.fd(), path);
        write(stream);
    }
    if (!FlushFileBuffers(HandleOf(temp.fd()))) Fail(FileOperation::Write, path, GetLastError());
    if (!temp.Close()) Fail(FileOperation::Write, path, GetLastError());
    if (exists && (target.attributes & kKeptAttributes) &&
        !SetFileAttributesW(temp.wide().c_str(), target.attributes & kKeptAttributes))
        Fail(FileOperation::Write, path, GetLastError());
    BeforeReplace(temp.path());
    if (!exists) {
        // Not MOVEFILE_REPLACE_EXISTING: a file made there meanwhile is not overwritten.
        if (!MoveFileExW(temp.wide().c_str(), wide.c_str(), MOVEFILE_WRITE_THROUGH))
            Fail(FileOperation::Replace, path, GetLastError());
        temp.Moved();
        return;
    }
    // With a backup name, a failed replacement leaves both files under names we know.
    const std::wstring backup = temp.wide() + L".old";
    if (!ReplaceFileW(wide.c_str(), temp.wide().c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                      nullptr)) {
        const DWORD error = GetLastError();
        // The target was moved to the backup name, the new content not into its place:
        // the original goes back.
        if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 &&
            !MoveFileExW(backup.c_str(), wide.c_str(), MOVEFILE_WRITE_THROUGH)) {
            temp.Moved();  // keep the new content too: nothing may be lost
            Fail(FileOperation::Replace, path, error, true);
        }
        Fail(FileOperation::Replace, path, error);
    }
    temp.Moved();
    DeleteFileW(backup.c_str());
}

}  // namespace

void SaveOnThisSystem(const std::string& path, std::optional<std::uint64_t> size,
                      const std::function<void(ByteStream&)>& write, NonRegularTarget nonRegular) {
    const std::wstring wide = WidePath(path);
    const Target target = Examine(path, wide);
    if (target.exists && !target.regular) {
        if (nonRegular == NonRegularTarget::WriteInto && size) return WriteStraight(path, wide, write);
        throw FileException(FileError{FileOperation::Write, path, FileErrorReason::NotRegularFile, 0});
    }
    if (target.attributes & FILE_ATTRIBUTE_DIRECTORY) Fail(FileOperation::Write, path, ERROR_DIRECTORY_NOT_SUPPORTED);
    // A file its owner made read-only is not replaced behind its back.
    if (target.attributes & FILE_ATTRIBUTE_READONLY) Fail(FileOperation::Write, path, ERROR_FILE_READ_ONLY);
    if (target.links > 1) {
        if (!size) Fail(FileOperation::Write, path, ERROR_TOO_MANY_LINKS);
        return WriteInPlace(path, target.file, *size, write);
    }
    TemporaryFile temp(target.file);
    if (!temp.created()) {
        if (target.exists && size && temp.error() == ERROR_ACCESS_DENIED)
            return WriteInPlace(path, target.file, *size, write);
        FileError failure{FileOperation::CreateTemporary, path, FileErrorReason::System, static_cast<int>(temp.error())};
        failure.folder = FolderNamed(target.file);
        throw FileException(failure);
    }
    WriteAndReplace(path, WidePath(target.file), target, temp, write);
}

bool ReplacedThroughTemporaryFile(const std::string& path) {
    try {
        const Target target = Examine(path, WidePath(path));
        return !target.exists || (target.regular && target.links == 1 && !(target.attributes & FILE_ATTRIBUTE_READONLY) &&
                                  !(target.attributes & FILE_ATTRIBUTE_DIRECTORY));
    } catch (const FileException&) {
        return false;
    }
}

}  // namespace tavrin
