#include "document/BackupCopy.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "document/ByteStream.h"
#include "document/FileError.h"
#include "document/Folders.h"
#include "document/RemovedOnSignal.h"

namespace tavrin {

namespace {

// $XDG_CACHE_HOME/tavrin or ~/.cache/tavrin, made (mode 0700) where missing; empty
// where there is none.
std::string CacheFolder() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] != '/') {
            const struct passwd* user = ::getpwuid(::geteuid());
            home = user != nullptr ? user->pw_dir : nullptr;
        }
        if (home == nullptr || home[0] != '/') return {};
        base = std::string(home) + "/.cache";
    }
    ::mkdir(base.c_str(), 0700);
    const std::string folder = base + "/tavrin";
    ::mkdir(folder.c_str(), 0700);
    return folder;
}

// Copies from's content, from where it stands, to to, where it stands. The kernel copies
// where it can, without the bytes coming through here (and as shared blocks where the
// file system allows); across file systems they are read and written.
bool CopyAll(int from, int to) {
    for (;;) {
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, std::size_t{1} << 30, 0);
        if (copied == 0) return true;
        if (copied > 0 || errno == EINTR) continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return false;
        break;
    }
    std::vector<char> buffer(std::size_t{1} << 20);
    FdStream in(from, {});
    FdStream out(to, {});
    try {
        for (;;) {
            const std::size_t got = in.Read(buffer.data(), buffer.size());
            if (got == 0) return true;
            out.Write(buffer.data(), got);
        }
    } catch (const FileException&) {
        return false;
    }
}

}  // namespace

BackupCopy::BackupCopy(const std::string& target, const std::string& path) {
    const int source = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (source < 0) throw FileException(FileError{FileOperation::Backup, path, FileErrorReason::System, errno,
                                                  false, FolderOf(target)});
    FdCloser closer(source);
    if (MakeIn(FolderOf(target), "." + ShortNameOf(target), source)) return;
    const int besideError = errno;
    const std::string cache = CacheFolder();
    if (!cache.empty() && MakeIn(cache, ShortNameOf(target), source)) return;
    throw FileException(
        FileError{FileOperation::Backup, path, FileErrorReason::System, besideError, false, FolderOf(target)});
}

bool BackupCopy::MakeIn(const std::string& folder, const std::string& name, int source) {
    std::string path = folder + "/" + name + ".tavrin-old-XXXXXX";
    int fd;
    bool copied;
    {
        std::optional<RemovedOnSignal> removal;  // a half-made copy is worth nothing
        fd = CreateRemovedOnSignal(path, removal);
        if (fd < 0) return false;
        copied = ::lseek(source, 0, SEEK_SET) == 0 && CopyAll(source, fd) && ::fsync(fd) == 0;
    }
    if (copied) {
        SyncFolder(folder);
        path_ = std::move(path);
        fd_ = fd;
        return true;
    }
    const int error = errno;
    ::close(fd);
    ::unlink(path.c_str());
    errno = error;
    return false;
}

BackupCopy::~BackupCopy() {
    ::close(fd_);
    if (!keep_) ::unlink(path_.c_str());
}

bool BackupCopy::Restore(int fd) {
    if (::lseek(fd_, 0, SEEK_SET) != 0 || ::lseek(fd, 0, SEEK_SET) != 0 || !CopyAll(fd_, fd)) {
        keep_ = true;
        return false;
    }
    const off_t size = ::lseek(fd, 0, SEEK_CUR);
    keep_ = size < 0 || ::ftruncate(fd, size) != 0 || ::fsync(fd) != 0;
    return !keep_;
}

}  // namespace tavrin
