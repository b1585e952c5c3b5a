// The recent-file items of the File menu.
#include <gtest/gtest.h>

#include <string>

#include "editor/RecentFileMenu.h"

namespace tavrin {
namespace {

TEST(RecentFileMenu, NumbersTheItemsAndShowsAnAmpersandAsItself) {
    const struct {
        int index;
        std::string path;
        const char* text;
    } cases[] = {
        {0, "/home/a.txt", "&1 /home/a.txt"},
        {8, "C:\\b.txt", "&9 C:\\b.txt"},
        {9, "/c.txt", "10 /c.txt"},  // no digit of its own for the key
        {1, "/R&D/a&&b&.txt", "&2 /R&&D/a&&&&b&&.txt"},
        {2, "&", "&3 &&"},
        {3, "", "&4 "},
        // Shortened to 60 columns, before the & is doubled.
        {0, "/home/user/" + std::string(70, 'x') + "/a&b.txt", "&1 /home/user/\u2026/a&&b.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RecentFileMenuText(c.index, c.path), c.text);
    }
}

TEST(RecentFileMenu, ALongPathIsShortenedInTheMiddleKeepingTheFileName) {
    const struct {
        const char* name;
        const char* path;
        const char* shown;  // in 20 columns
    } cases[] = {
        {"short", "/home/a.txt", "/home/a.txt"},
        {"as wide as there is room", "/home/user/docs/a.tx", "/home/user/docs/a.tx"},
        {"cut after a folder", "/home/user/documents/projects/a.txt", "/home/user/\u2026/a.txt"},
        {"backslashes", "C:\\Users\\someone\\Documents\\notes.txt", "C:\\Users\\\u2026\\notes.txt"},
        {"cut in a folder's name without a separator before", "folders-of-mine/more/a.txt",
         "folders-of-mi\u2026/a.txt"},
        {"a name wider than the room is kept whole", "/home/a-very-long-file-name-here.txt",
         "\u2026/a-very-long-file-name-here.txt"},
        {"a name alone is kept", "a-very-long-file-name-here-too.txt", "a-very-long-file-name-here-too.txt"},
        // Kanji and kana take two columns, half-width katakana one; no character is split.
        {"wide characters", "/home/文書/仕事/報告書.txt", "/home/\u2026/報告書.txt"},
        {"wide characters fit as they are", "/文書/仕事/報告.txt", "/文書/仕事/報告.txt"},
        {"half-width katakana", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ/a.txt", "ｱｲｳｴｵｶｷｸｹｺｻｼｽ\u2026/a.txt"},
        {"a wide character at the cut", "漢字漢字漢字漢字漢字/a.txt", "漢字漢字漢字\u2026/a.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShortenedPath(c.path, 20), c.shown);
    }
}

}  // namespace
}  // namespace tavrin
