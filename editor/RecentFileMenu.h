#pragma once
// A recent file's item in the File menu, the same in both shells: "&1 /path/a.txt", its
// number (with the number's one digit as the mnemonic, for the first nine) and its
// path, where an & is shown as itself, not taken for a mnemonic. A long path is
// shortened in the middle, so that the menu keeps a sensible width.
#include <string>
#include <string_view>

namespace tavrin {

// The widest a recent file's path is shown, in columns (see ShortenedPath).
inline constexpr int kRecentPathColumns = 60;

// index 0 is the most recent file; path is as the shell shows it, in UTF-8.
std::string RecentFileMenuText(int index, std::string_view path);

// path (UTF-8, its folders separated by / or \) in at most columns columns, counting a
// wide (East Asian) character as two: where it is wider, the start of its folders as
// far as they fit, cut after a separator where one is there, then "…" and the last
// separator with the file's name. The name is kept whole, even where it alone is wider.
std::string ShortenedPath(std::string_view path, int columns);

}  // namespace tavrin
