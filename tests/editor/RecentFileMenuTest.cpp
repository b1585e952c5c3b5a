// The recent-file items of the File menu.
#include <gtest/gtest.h>

#include "editor/RecentFileMenu.h"

namespace tavrin {
namespace {

TEST(RecentFileMenu, NumbersTheItemsAndShowsAnAmpersandAsItself) {
    const struct {
        int index;
        const char* path;
        const char* text;
    } cases[] = {
        {0, "/home/a.txt", "&1 /home/a.txt"},
        {8, "C:\\b.txt", "&9 C:\\b.txt"},
        {9, "/c.txt", "10 /c.txt"},  // no digit of its own for the key
        {1, "/R&D/a&&b&.txt", "&2 /R&&D/a&&&&b&&.txt"},
        {2, "&", "&3 &&"},
        {3, "", "&4 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RecentFileMenuText(c.index, c.path), c.text);
    }
}

}  // namespace
}  // namespace tavrin
