#pragma once
// The recent-file list's rules, the same in both shells: at most kMaxEntries paths,
// most recent first, no path twice. Each shell keeps it where its platform keeps such
// settings (a settings file on Linux, the registry on Windows), in the section
// kSection under the names KeyName(0), KeyName(1) and so on.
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

    // The stored entries in key order; empty and repeated ones are passed over.
    void Load(const std::vector<std::string>& stored);

    // Puts path first, dropping an equal entry further down and the oldest when the
    // list would grow past kMaxEntries.
    void Add(const std::string& path);
    void Remove(const std::string& path);

    const std::vector<std::string>& Entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

}  // namespace tavrin
