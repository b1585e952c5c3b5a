#pragma once
// A recent file's item in the File menu, the same in both shells: "&1 /path/a.txt", its
// number (with the number's one digit as the mnemonic, for the first nine) and its
// path, where an & is shown as itself, not taken for a mnemonic.
#include <string>
#include <string_view>

namespace tavrin {

// index 0 is the most recent file; path is as the shell shows it (it may shorten it).
std::string RecentFileMenuText(int index, std::string_view path);

}  // namespace tavrin
