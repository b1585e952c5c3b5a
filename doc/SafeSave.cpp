#include "doc/SafeSave.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tavrin {

namespace {

BeforeReplaceHook beforeReplace = nullptr;

[[noreturn]] void Fail(FileOperation operation, const std::string& path, int error,
                       bool fileChanged = false) {
    throw FileException(FileError{operation, path, FileErrorReason::System, error, fileChanged});
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

// The file a save writes: path itself or, where path is a symbolic link, the file at
// the end of its chain of links, which may not exist yet.
std::string FollowLinks(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno == ENOENT) return current;
            Fail(FileOperation::Write, path, errno);
        }
        if (!S_ISLNK(st.st_mode)) return current;
        std::vector<char> target(PATH_MAX + 1);
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0) Fail(FileOperation::Write, path, errno);
        if (static_cast<std::size_t>(length) >= target.size()) Fail(FileOperation::Write, path, ENAMETOOLONG);
        std::string next(target.data(), static_cast<std::size_t>(length));
        current = next.front() == '/' ? next : FolderOf(current) + "/" + next;
    }
    Fail(FileOperation::Write, path, ELOOP);
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

void SyncFolder(const std::string& folder) {
    // The rename is done; syncing its folder only hastens it to the disk.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The stream of a file that is synced when complete: every few megabytes written, the
// system is told to start putting them on the disk, so that the sync at the end waits
// for little more than the last of them instead of for the whole file.
class WritebackStream : public FdStream {
public:
    using FdStream::FdStream;
    void Write(const char* data, std::size_t size) override {
        FdStream::Write(data, size);
        written_ += size;
        if (written_ - started_ < kWritebackChunk) return;
        StartWriteback(started_, written_ - started_);
        started_ = written_;
    }
    void StartOver() override {
        FdStream::StartOver();
        written_ = started_ = 0;
    }

private:
    static constexpr std::uint64_t kWritebackChunk = std::uint64_t{4} << 20;
    // Only a head start: the sync at the end is what makes the bytes safe.
    void StartWriteback(std::uint64_t offset, std::uint64_t size) const {
        (void)::sync_file_range(fd(), static_cast<off_t>(offset), static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
    }

    std::uint64_t written_ = 0;  // Write writes from the file's start
    std::uint64_t started_ = 0;
};

// A temporary file beside the target, removed unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) {
        const std::string name = std::filesystem::path(target).filename().string();
        // Room in the name for the suffix, even beside a file whose name is as long as may be.
        path_ = FolderOf(target) + "/." + name.substr(0, 200) + ".tavrin-XXXXXX";
        fd_ = ::mkostemp(path_.data(), O_CLOEXEC);  // O_EXCL, mode 0600
        if (fd_ < 0) path_.clear();
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool created() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }
    void Renamed() { path_.clear(); }

private:
    std::string path_;
    int fd_ = -1;
};

void WriteStraight(const std::string& path, const std::function<void(ByteStream&)>& write) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) Fail(FileOperation::Write, path, errno);
    FdCloser closer(fd);
    FdStream stream(fd, path);
    write(stream);
    if (::close(closer.Release()) != 0) Fail(FileOperation::Write, path, errno);
}

// Keeps the inode and with it every hard link; the room is reserved first so that a
// full disk is found before a byte of the file has changed.
void WriteInPlace(const std::string& path, const std::string& target, std::uint64_t size,
                  const std::function<void(ByteStream&)>& write) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) Fail(FileOperation::Write, path, errno);
    FdCloser closer(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) Fail(FileOperation::Write, path, errno);
    if (size > 0) {
        const int error = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
        if (error != 0) {
            // A failed reservation may still have lengthened the file.
            if (::ftruncate(fd, st.st_size) != 0) Fail(FileOperation::Write, path, error, true);
            Fail(FileOperation::Write, path, error);
        }
    }
    try {
        // Written in order: the descriptor's offset tells where the new content ends.
        WritebackStream stream(fd, path);
        write(stream);
    } catch (const FileException& e) {
        FileError error = e.error();
        error.fileChanged = true;
        throw FileException(error);
    }
    // What was written ends the file, whatever size promised.
    const off_t written = ::lseek(fd, 0, SEEK_CUR);
    if (written < 0 || ::ftruncate(fd, written) != 0 || ::fsync(fd) != 0 || ::close(closer.Release()) != 0) {
        Fail(FileOperation::Write, path, errno, true);
    }
}

void WriteAndRename(const std::string& path, const std::string& target, TemporaryFile& temp,
                    const struct stat* original, const std::function<void(ByteStream&)>& write) {
    WritebackStream stream(temp.fd(), path);
    write(stream);
    mode_t mode = 0666 & ~CurrentUmask();
    if (original != nullptr) {
        // The owner where we may set it; the group alone where only that is allowed.
        if (::fchown(temp.fd(), original->st_uid, original->st_gid) != 0)
            (void)::fchown(temp.fd(), static_cast<uid_t>(-1), original->st_gid);
        mode = original->st_mode & 07777;
    }
    if (::fchmod(temp.fd(), mode) != 0 || ::fsync(temp.fd()) != 0 || temp.Close() != 0)
        Fail(FileOperation::Write, path, errno);
    if (beforeReplace != nullptr) beforeReplace(temp.path());
    if (::rename(temp.path().c_str(), target.c_str()) != 0) Fail(FileOperation::Replace, path, errno);
    temp.Renamed();
    SyncFolder(FolderOf(target));
}

// size is nothing where it is not known: then the file is only replaced, never written
// in place or straight into.
void Save(const std::string& path, std::optional<std::uint64_t> size, const std::function<void(ByteStream&)>& write,
          NonRegularTarget nonRegular) {
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) Fail(FileOperation::Write, path, errno);
    if (exists && S_ISDIR(st.st_mode)) Fail(FileOperation::Write, path, EISDIR);
    if (exists && !S_ISREG(st.st_mode)) {
        if (nonRegular == NonRegularTarget::WriteInto && size) return WriteStraight(path, write);
        throw FileException(FileError{FileOperation::Write, path, FileErrorReason::NotRegularFile, 0});
    }
    // A file its owner made read-only is not replaced behind its back, though the
    // folder would allow the rename.
    if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        Fail(FileOperation::Write, path, errno);
    const std::string target = FollowLinks(path);
    if (exists && st.st_nlink > 1) {
        if (!size) Fail(FileOperation::Write, path, EMLINK);
        return WriteInPlace(path, target, *size, write);
    }
    TemporaryFile temp(target);
    if (!temp.created()) {
        if (exists && size && (errno == EACCES || errno == EPERM)) return WriteInPlace(path, target, *size, write);
        Fail(FileOperation::Write, path, errno);
    }
    WriteAndRename(path, target, temp, exists ? &st : nullptr, write);
}

// Carries out a save and words what went wrong.
std::optional<FileError> Saved(const std::string& path, std::optional<std::uint64_t> size,
                               const std::function<void(ByteStream&)>& write, NonRegularTarget nonRegular) {
    return FileErrorOf(FileOperation::Write, path, [&] { Save(path, size, write, nonRegular); });
}

}  // namespace

std::optional<FileError> SaveFileSafely(const std::string& path, std::uint64_t size,
                                        const std::function<void(ByteStream&)>& write,
                                        NonRegularTarget nonRegular) {
    return Saved(path, size, write, nonRegular);
}

std::optional<FileError> SaveFileSafelyByReplacing(const std::string& path,
                                                   const std::function<void(ByteStream&)>& write) {
    return Saved(path, std::nullopt, write, NonRegularTarget::Refuse);
}

bool ReplacedThroughTemporaryFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || st.st_nlink != 1) return false;
    } else if (errno != ENOENT) {
        return false;
    }
    try {
        return ::faccessat(AT_FDCWD, FolderOf(FollowLinks(path)).c_str(), W_OK, AT_EACCESS) == 0;
    } catch (const FileException&) {
        return false;
    }
}

void SetBeforeReplaceHookForTesting(BeforeReplaceHook hook) { beforeReplace = hook; }

}  // namespace tavrin
