// The recent-file list on its own: order, limit, and the settings it leaves behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/app/RecentFileList.h"

namespace tavrin {
namespace {

// Gives each test its own temporary folder, which goes away with the fixture. The paths handed out
// are only names inside it: no test here creates the files, so the list has to order, drop and
// store paths that don't exist on disk.
class RecentFileListTest : public testing::Test {
protected:
    QString PathOf(int n) const { return m_dir.filePath(QStringLiteral("file%1.txt").arg(n)); }
    // QSettings can't be copied, so the object has to be built right in the return statement. Each
    // call opens the same INI file, which lets one object write and a later one read.
    QSettings Settings() const {
        return QSettings(m_dir.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat);
    }

    QTemporaryDir m_dir;
};

TEST_F(RecentFileListTest, KeepsTheNineMostRecentNewestFirst) {
    RecentFileList list;
    // Ten files are one more than the list holds: file1, the oldest, falls off and file10 down to
    // file2 remain.
    for (int n = 1; n <= 10; ++n) list.Add(PathOf(n));
    QStringList expected;
    for (int n = 10; n >= 2; --n) expected << PathOf(n);
    EXPECT_EQ(list.Entries(), expected);
}

TEST_F(RecentFileListTest, AddingAnEntryAgainMovesItFirstWithoutACopy) {
    RecentFileList list;
    list.Add(PathOf(1));
    list.Add(PathOf(2));
    list.Add(PathOf(3));
    // The list stands at 3, 2, 1 here; adding 1 again lifts it to the front and leaves the others
    // in order: 1, 3, 2.
    list.Add(PathOf(1));
    EXPECT_EQ(list.Entries(), (QStringList{PathOf(1), PathOf(3), PathOf(2)}));
}

TEST_F(RecentFileListTest, RelativePathsAreStoredAbsolute) {
    RecentFileList list;
    list.Add(QStringLiteral("relative.txt"));
    // Stops the test before an empty list could be indexed below.
    ASSERT_EQ(list.Entries().size(), 1);
    EXPECT_TRUE(QFileInfo(list.Entries()[0]).isAbsolute());
    EXPECT_TRUE(list.Entries()[0].endsWith(QStringLiteral("/relative.txt")));
}

TEST_F(RecentFileListTest, SavedListComesBackInOrderUnderFileKeys) {
    RecentFileList saved;
    for (int n = 1; n <= 3; ++n) saved.Add(PathOf(n));
    {
        // The inner block ends the writing object's life, and with that its changes reach the file
        // before another object reads it.
        QSettings settings = Settings();
        // A key beyond the three entries, as a longer list would leave it; Save has to clear it.
        settings.setValue(QStringLiteral("Recent File List/File7"), QStringLiteral("/stale"));
        saved.Save(settings);
    }
    QSettings settings = Settings();
    // Keys count from 1 with the newest first, so file3, added last, is File1.
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(), PathOf(3));
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File3")).toString(), PathOf(1));
    EXPECT_FALSE(settings.contains(QStringLiteral("Recent File List/File7")));
    RecentFileList loaded;
    loaded.Load(settings);
    EXPECT_EQ(loaded.Entries(), saved.Entries());
}

TEST_F(RecentFileListTest, LoadPassesOverGapsAndRepeatsAndMakesRelativeEntriesAbsolute) {
    QSettings settings = Settings();
    settings.setValue(QStringLiteral("Recent File List/File1"), PathOf(1));
    // File2 is left out on purpose: loading has to go on past a missing key.
    settings.setValue(QStringLiteral("Recent File List/File3"), PathOf(3));
    settings.setValue(QStringLiteral("Recent File List/File4"), PathOf(1));
    // The same file once more, named from the working folder, and a file only so named.
    settings.setValue(QStringLiteral("Recent File List/File5"), QDir::current().relativeFilePath(PathOf(3)));
    settings.setValue(QStringLiteral("Recent File List/File6"), QStringLiteral("relative.txt"));
    RecentFileList list;
    list.Load(settings);
    // File1, File3 and File6 remain in key order; File4 repeats File1, and File5 repeats File3
    // once it is made absolute.
    EXPECT_EQ(list.Entries(), (QStringList{PathOf(1), PathOf(3), QDir::current().absoluteFilePath("relative.txt")}));
}

TEST_F(RecentFileListTest, RemoveTakesOnlyThatEntry) {
    RecentFileList list;
    for (int n = 1; n <= 3; ++n) list.Add(PathOf(n));
    list.Remove(PathOf(2));
    // file7 was never added, so removing it must change nothing.
    list.Remove(PathOf(7));
    EXPECT_EQ(list.Entries(), (QStringList{PathOf(3), PathOf(1)}));
}

}  // namespace
}  // namespace tavrin
