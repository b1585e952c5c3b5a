#pragma once
// The settings file's text on Linux, in the INI form that QSettings reads and writes
// ("[Recent%20File%20List]", "File1=/path"), of which the editor reads and writes only
// the recent-file group. Values are bytes: a file name that is not UTF-8 is kept as it
// is. Only a file's first kSettingsReadLimit bytes are ever read, so a huge or hostile
// settings file costs no more at start-up than a small one.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

inline constexpr std::size_t kSettingsReadLimit = std::size_t{1} << 20;

// A key of a group and its value.
struct SettingsEntry {
    std::string key, value;
};

// The values of keys in the group named group, in the order of keys; empty where a key
// is missing or its value is no single text (a list, a value of another type).
std::vector<std::string> GroupValues(std::string_view text, std::string_view group,
                                     const std::vector<std::string>& keys);

// text with its group named group replaced by one holding entries, first in the file;
// every other line is kept as it was.
std::string WithGroup(std::string_view text, std::string_view group, const std::vector<SettingsEntry>& entries);

// The values of File1, File2 ... in the recent-file group, in key order.
std::vector<std::string> RecentFileValues(std::string_view text);
// text with its recent-file group holding entries.
std::string WithRecentFiles(std::string_view text, const std::vector<std::string>& entries);

}  // namespace tavrin
