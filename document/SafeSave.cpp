#include "document/SafeSave.h"
#include "document/SafeSaveSystem.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "document/BackupCopy.h"
#include "document/FileAttributes.h"
#include "document/Folders.h"
#include "document/RemovedOnSignal.h"
#include "document/Reservation.h"

namespace tavrin {

namespace {

[[noreturn]] void Fail(FileOperation operation, const std::string& path, int error,
                       bool fileChanged = false) {
    throw FileException(FileError{operation, path, FileErrorReason::System, error, fileChanged});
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

bool unnamedFilesAllowed = true;

// The new content's file in the target's folder. Unnamed (O_TMPFILE) where the file
// system has such files, so that a kill before it is complete leaves nothing; it gets a
// temporary name only once synced, just before the rename. Elsewhere it is named from
// the start. A name is removed unless the file took the target's place, also when a
// signal ends the process while it is there.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target)
        : path_(FolderOf(target) + "/." + ShortNameOf(target) + ".tavrin-XXXXXX") {
        fd_ = unnamedFilesAllowed ? OpenUnnamedFileIn(FolderOf(target)) : -1;
        if (fd_ < 0 && (!unnamedFilesAllowed || UnnamedFilesRefused(errno))) {
            fd_ = CreateRemovedOnSignal(path_, removal_);
            named_ = fd_ >= 0;
        }
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (named_) ::unlink(path_.c_str());
        removal_.reset();
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool created() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Gives an unnamed file its temporary name; false, with errno set, where it cannot.
    bool Name() {
        if (named_) return true;
        // The way open(2) gives: linkat with AT_EMPTY_PATH would need CAP_DAC_READ_SEARCH.
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        named_ = NameRemovedOnSignal(path_, removal_, [&](const char* name) {
                     return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW);
                 }) >= 0;
        return named_;
    }
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }
    void Renamed() {
        removal_.reset();
        named_ = false;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool named_ = false;
    std::optional<RemovedOnSignal> removal_;
};

void WriteStraight(const std::string& path, const std::function<void(ByteStream&)>& write) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) Fail(FileOperation::Write, path, errno);
    FdCloser closer(fd);
    FdStream stream(fd, path);
    write(stream);
    if (::close(closer.Release()) != 0) Fail(FileOperation::Write, path, errno);
}

// Keeps the inode and with it every hard link, the owner, the ACL and the attributes.
// The old content is copied aside first and the room reserved, so that a full disk is
// found before a byte of the file has changed and a write cut short can be undone.
void WriteInPlace(const std::string& path, const std::string& target, std::uint64_t size,
                  const std::function<void(ByteStream&)>& write) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) Fail(FileOperation::Write, path, errno);
    FdCloser closer(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) Fail(FileOperation::Write, path, errno);
    BackupCopy backup(target, path);
    if (const int error = ReserveRoom(fd, size); error != 0) {
        // A failed reservation may still have lengthened the file.
        if (::ftruncate(fd, st.st_size) != 0) Fail(FileOperation::Write, path, error, true);
        Fail(FileOperation::Write, path, error);
    }
    // The descriptor's offset tells where the new content ends.
    const auto failed = [&](FileError error) {
        error.fileChanged = !backup.Restore(fd);
        if (error.fileChanged) error.keptCopy = backup.Path();
        throw FileException(error);
    };
    try {
        WritebackStream stream(fd, path);
        write(stream);
    } catch (const FileException& e) {
        failed(e.error());
    } catch (const std::bad_alloc&) {
        failed(FileError{FileOperation::Write, path, FileErrorReason::TooLarge, 0});
    }
    // What was written ends the file, whatever size promised.
    const off_t written = ::lseek(fd, 0, SEEK_CUR);
    if (written < 0 || ::ftruncate(fd, written) != 0 || ::fsync(fd) != 0)
        failed(FileError{FileOperation::Write, path, FileErrorReason::System, errno});
    if (::close(closer.Release()) != 0) Fail(FileOperation::Write, path, errno);
}

// A save that has to keep the file's inode: written in place where its size is known,
// else refused with why.
void SaveInPlace(const std::string& path, const std::string& target, std::optional<std::uint64_t> size,
                 const std::function<void(ByteStream&)>& write, const FileError& whyNotReplaced) {
    if (!size) throw FileException(whyNotReplaced);
    WriteInPlace(path, target, *size, write);
}

// Writes the temporary file, gives it what the original has besides its content, and
// renames it over target. False, with target untouched, where the original's owner,
// group, ACL or attributes cannot be given to it.
bool Replace(const std::string& path, const std::string& target, TemporaryFile& temp, const struct stat* original,
             const std::function<void(ByteStream&)>& write) {
    if (original != nullptr && !GiveOwner(temp.fd(), *original)) return false;
    WritebackStream stream(temp.fd(), path);
    write(stream);
    if (original == nullptr) {
        if (::fchmod(temp.fd(), 0666 & ~CurrentUmask()) != 0) Fail(FileOperation::Write, path, errno);
    } else if (!GiveAttributesAndAccess(temp.fd(), target, *original)) {
        return false;
    }
    if (::fsync(temp.fd()) != 0) Fail(FileOperation::Write, path, errno);
    if (!temp.Name()) Fail(FileOperation::Replace, path, errno);
    if (temp.Close() != 0) Fail(FileOperation::Write, path, errno);
    BeforeReplace(temp.path());
    if (::rename(temp.path().c_str(), target.c_str()) != 0) Fail(FileOperation::Replace, path, errno);
    temp.Renamed();
    SyncFolder(FolderOf(target));
    return true;
}

FileError SystemError(FileOperation operation, const std::string& path, int error) {
    return FileError{operation, path, FileErrorReason::System, error};
}

FileError NotKept(const std::string& path) {
    return FileError{FileOperation::Replace, path, FileErrorReason::NotKept, 0};
}

}  // namespace

void SaveOnThisSystem(const std::string& path, std::optional<std::uint64_t> size,
                      const std::function<void(ByteStream&)>& write, NonRegularTarget nonRegular) {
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
    if (exists && st.st_nlink > 1)
        return SaveInPlace(path, target, size, write, SystemError(FileOperation::Write, path, EMLINK));
    // A new file would be the saver's: the file of someone else stays theirs.
    if (exists && !CanGiveOwner(st)) return SaveInPlace(path, target, size, write, NotKept(path));
    std::optional<TemporaryFile> temp(std::in_place, target);
    if (!temp->created()) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM))
            return SaveInPlace(path, target, size, write, SystemError(FileOperation::Write, path, error));
        FileError failure = SystemError(FileOperation::CreateTemporary, path, error);
        failure.folder = FolderOf(target);
        throw FileException(failure);
    }
    if (Replace(path, target, *temp, exists ? &st : nullptr, write)) return;
    temp.reset();
    SaveInPlace(path, target, size, write, NotKept(path));
}

void SetUnnamedTemporaryFilesForTesting(bool allowed) { unnamedFilesAllowed = allowed; }

bool ReplacedThroughTemporaryFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || st.st_nlink != 1 || !CanGiveOwner(st)) return false;
    } else if (errno != ENOENT) {
        return false;
    }
    try {
        return ::faccessat(AT_FDCWD, FolderOf(FollowLinks(path)).c_str(), W_OK, AT_EACCESS) == 0;
    } catch (const FileException&) {
        return false;
    }
}

}  // namespace tavrin
