// The recent-file list's rules: order, limit, repeats.
#include <gtest/gtest.h>

#include "editor/RecentFiles.h"

namespace tavrin {
namespace {

using Paths = std::vector<std::string>;

std::string PathOf(int n) { return "/files/file" + std::to_string(n) + ".txt"; }

TEST(RecentFiles, KeepsTheNineMostRecentNewestFirst) {
    RecentFiles list;
    for (int n = 1; n <= 10; ++n) list.Add(PathOf(n));
    Paths expected;
    for (int n = 10; n >= 2; --n) expected.push_back(PathOf(n));
    EXPECT_EQ(list.Entries(), expected);
}

TEST(RecentFiles, AddingAnEntryAgainMovesItFirstWithoutACopy) {
    RecentFiles list;
    for (int n : {1, 2, 3, 1}) list.Add(PathOf(n));
    EXPECT_EQ(list.Entries(), (Paths{PathOf(1), PathOf(3), PathOf(2)}));
}

TEST(RecentFiles, LoadPassesOverGapsAndRepeatsAndStopsAtTheLimit) {
    RecentFiles list;
    list.Load({PathOf(1), "", PathOf(3), PathOf(1)});
    EXPECT_EQ(list.Entries(), (Paths{PathOf(1), PathOf(3)}));

    // What cannot be a path at all: too long, or with a control character in it.
    list.Load({std::string(RecentFiles::kLongestPath + 1, 'a'), "/a\nb", "/a\x7f", "/a\xc2\x85", PathOf(2),
               "/\xc2\xa0ok"});
    EXPECT_EQ(list.Entries(), (Paths{PathOf(2), "/\xc2\xa0ok"}));

    Paths many;
    for (int n = 1; n <= 12; ++n) many.push_back(PathOf(n));
    list.Load(many);
    EXPECT_EQ(list.Entries(), Paths(many.begin(), many.begin() + RecentFiles::kMaxEntries));
}

TEST(RecentFiles, PathsInOtherCasesAreOneEntryWhereFileNamesIgnoreCase) {
    RecentFiles list;
    list.Load({"C:\\Files\\a.txt", "c:\\files\\A.TXT"});
    list.Add("C:\\FILES\\a.txt");
#ifdef _WIN32
    EXPECT_EQ(list.Entries(), (Paths{"C:\\FILES\\a.txt"}));
#else
    EXPECT_EQ(list.Entries(), (Paths{"C:\\FILES\\a.txt", "C:\\Files\\a.txt", "c:\\files\\A.TXT"}));
#endif
    list.Remove("c:\\files\\a.txt");
#ifdef _WIN32
    EXPECT_TRUE(list.Entries().empty());
#else
    EXPECT_EQ(list.Entries().size(), 3u);
#endif
}

TEST(RecentFiles, RemoveTakesOnlyThatEntry) {
    RecentFiles list;
    for (int n = 1; n <= 3; ++n) list.Add(PathOf(n));
    list.Remove(PathOf(2));
    list.Remove(PathOf(7));
    EXPECT_EQ(list.Entries(), (Paths{PathOf(3), PathOf(1)}));
}

TEST(RecentFiles, KeysAreFileOneToNine) {
    EXPECT_EQ(RecentFiles::KeyName(0), "File1");
    EXPECT_EQ(RecentFiles::KeyName(8), "File9");
}

}  // namespace
}  // namespace tavrin
