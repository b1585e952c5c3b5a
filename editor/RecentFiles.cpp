#include "editor/RecentFiles.h"

#include <algorithm>

#ifdef _WIN32
#include "document/WidePath.h"
#endif

namespace tavrin {

namespace {

// C0 controls, DEL, and the C1 controls U+0080..U+009F (UTF-8 C2 80..C2 9F).
bool HasControl(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) return true;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
            static_cast<unsigned char>(text[i + 1]) >= 0x80)
            return true;
    }
    return false;
}

}  // namespace

bool RecentFiles::SamePath(const std::string& a, const std::string& b) {
#ifdef _WIN32
    return SamePathName(a, b);
#else
    return a == b;
#endif
}

std::string RecentFiles::KeyName(int index) { return "File" + std::to_string(index + 1); }

void RecentFiles::Load(const std::vector<std::string>& stored) {
    entries_.clear();
    for (const std::string& path : stored) {
        if (static_cast<int>(entries_.size()) == kMaxEntries) break;
        if (path.empty() || path.size() > kLongestPath || HasControl(path)) continue;
        if (std::none_of(entries_.begin(), entries_.end(), [&](const std::string& e) { return SamePath(e, path); }))
            entries_.push_back(path);
    }
}

void RecentFiles::Add(const std::string& path) {
    Remove(path);
    entries_.insert(entries_.begin(), path);
    if (static_cast<int>(entries_.size()) > kMaxEntries) entries_.resize(kMaxEntries);
}

void RecentFiles::Remove(const std::string& path) {
    std::erase_if(entries_, [&](const std::string& entry) { return SamePath(entry, path); });
}

}  // namespace tavrin
