#include "document/FileStamp.h"

#include <sys/stat.h>

namespace tavrin {

namespace {

// A file time, given as its seconds and their nanoseconds, in nanoseconds.
std::int64_t Nanoseconds(std::int64_t seconds, long nanoseconds) { return seconds * 1000000000 + nanoseconds; }

FileStamp StampFrom(const struct stat& st) {
    return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::uint64_t>(st.st_size), Nanoseconds(st.st_mtim.tv_sec, st.st_mtim.tv_nsec),
                     Nanoseconds(st.st_ctim.tv_sec, st.st_ctim.tv_nsec)};
}

}  // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return StampFrom(st);
}

std::optional<FileStamp> StampOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return StampFrom(st);
}

}  // namespace tavrin
