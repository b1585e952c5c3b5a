#include "app/RecentFiles.h"

#include <algorithm>

namespace tavrin {

std::string RecentFiles::KeyName(int index) { return "File" + std::to_string(index + 1); }

void RecentFiles::Load(const std::vector<std::string>& stored) {
    entries_.clear();
    for (const std::string& path : stored) {
        if (static_cast<int>(entries_.size()) == kMaxEntries) break;
        if (!path.empty() && std::find(entries_.begin(), entries_.end(), path) == entries_.end())
            entries_.push_back(path);
    }
}

void RecentFiles::Add(const std::string& path) {
    Remove(path);
    entries_.insert(entries_.begin(), path);
    if (static_cast<int>(entries_.size()) > kMaxEntries) entries_.resize(kMaxEntries);
}

void RecentFiles::Remove(const std::string& path) { std::erase(entries_, path); }

}  // namespace tavrin
