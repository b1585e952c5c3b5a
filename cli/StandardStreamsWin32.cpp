#include <io.h>

#include "cli/StandardStreams.h"
#include "document/Win32Api.h"
#include "document/WidePath.h"

namespace tavrin::cli {

namespace {

// Which file a handle is: its volume and its index there (the C runtime's stat has no
// inode on Windows).
std::optional<std::pair<DWORD, std::uint64_t>> IdentityOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    return std::pair{info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

}  // namespace

std::optional<int> StandardStreamFor(const std::string& target) {
    if (target == "-") return 1;
    const HANDLE named = CreateFileW(WidePath(target).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const auto identity = IdentityOf(named);
    if (named != INVALID_HANDLE_VALUE) CloseHandle(named);
    if (!identity) return std::nullopt;
    for (const int fd : {1, 2}) {
        if (IdentityOf(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) == identity) return fd;
    }
    return std::nullopt;
}

bool RegularFileApart(int fd, int input) {
    const auto out = IdentityOf(reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
    return out && IdentityOf(reinterpret_cast<HANDLE>(_get_osfhandle(input))) != out;
}

}  // namespace tavrin::cli
