#pragma once
// The recent-file list's rules, the same in both shells: at most kMaxEntries paths,
// most recent first, no path twice (on Windows, not twice in other cases either). Each
// shell keeps it where its platform keeps such settings (a settings file on Linux, the
// registry on Windows), in the section kSection under the names KeyName(0), KeyName(1)
// and so on.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

class RecentFiles {
public:
    static constexpr int kMaxEntries = 9;
    static constexpr std::string_view kSection = "Recent File List";
    // "File1" for index 0.
    static std::string KeyName(int index);

    // The longest path an entry may be, in bytes.
#ifdef _WIN32
    static constexpr std::size_t kLongestPath = 32767 * 3;  // UTF-16 units, as UTF-8
#else
    static constexpr std::size_t kLongestPath = 4096;  // PATH_MAX
#endif

    // The stored entries (the file system's bytes on Linux, UTF-8 on Windows) in key
    // order; empty and repeated ones are passed over, and so are those longer than
    // kLongestPath or holding control characters: they cannot be a file's path, and
    // would cost time and memory in every menu that shows them.
    void Load(const std::vector<std::string>& stored);

    // Puts path first, dropping an equal entry further down and the oldest when the
    // list would grow past kMaxEntries.
    void Add(const std::string& path);
    void Remove(const std::string& path);

    const std::vector<std::string>& Entries() const { return entries_; }

private:
    // Whether two entries name one path: byte for byte, or on Windows, whose file names
    // are the same in any case, without regard to case.
    static bool SamePath(const std::string& a, const std::string& b);

    std::vector<std::string> entries_;
};

}  // namespace tavrin
