#include <io.h>

#include "document/FileStamp.h"
#include "document/Win32Api.h"
#include "document/WidePath.h"

namespace tavrin {

namespace {

// 100-nanosecond ticks since 1601, as nanoseconds since 1601: only compared.
std::int64_t Nanoseconds(const LARGE_INTEGER& time) { return time.QuadPart * 100; }

std::optional<FileStamp> StampFrom(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO times{};
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(handle, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        !GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times))
        return std::nullopt;
    const auto wide = [](DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; };
    return FileStamp{info.dwVolumeSerialNumber, wide(info.nFileIndexHigh, info.nFileIndexLow),
                     wide(info.nFileSizeHigh, info.nFileSizeLow), Nanoseconds(times.LastWriteTime),
                     Nanoseconds(times.ChangeTime)};
}

}  // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
    // No access asked: whatever others do with the file, its stamp can be read.
    const HANDLE handle = CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const std::optional<FileStamp> stamp = StampFrom(handle);
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    return stamp;
}

std::optional<FileStamp> StampOf(int fd) { return StampFrom(reinterpret_cast<HANDLE>(_get_osfhandle(fd))); }

}  // namespace tavrin
