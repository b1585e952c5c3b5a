#pragma once
// What tells that a file changed since it was last read or written: which file it is
// (its device and inode, or on Windows its volume and file index), its size, and the
// times its content and its status last changed.
#include <cstdint>
#include <optional>
#include <string>

namespace tavrin {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since the epoch
    std::int64_t changed = 0;   // the status, in nanoseconds since the epoch

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file at path (after its symbolic links), or of the one open
// at fd; nothing where there is none (a folder or a device has none).
std::optional<FileStamp> StampOf(const std::string& path);
std::optional<FileStamp> StampOf(int fd);

}  // namespace tavrin
