#include "document/Reservation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>

namespace tavrin {

namespace {

ReserveCall reserve = nullptr;

// posix_fallocate is not used: where the file system cannot reserve, glibc falls back
// to reading and writing every block, which fails on a descriptor open for writing only.
int Fallocate(int fd, off_t length) { return ::fallocate(fd, 0, 0, length); }

int FreeSpaceHolds(int fd, std::uint64_t size) {
    struct stat st {};
    struct statvfs fs {};
    if (::fstat(fd, &st) != 0 || ::fstatvfs(fd, &fs) != 0) return errno;
    const auto current = static_cast<std::uint64_t>(st.st_size);
    const std::uint64_t growth = size > current ? size - current : 0;
    const std::uint64_t free = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
    return growth <= free ? 0 : ENOSPC;
}

}  // namespace

int ReserveRoom(int fd, std::uint64_t size) {
    if (size == 0) return 0;
    int result;
    do {
        result = (reserve != nullptr ? reserve : Fallocate)(fd, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result == 0) return 0;
    const int error = errno;
    return error == EOPNOTSUPP || error == ENOSYS ? FreeSpaceHolds(fd, size) : error;
}

void SetReserveCallForTesting(ReserveCall call) { reserve = call; }

}  // namespace tavrin
