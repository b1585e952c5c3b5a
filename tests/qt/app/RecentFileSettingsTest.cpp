// The recent-file list in the Qt shell's settings: the keys it leaves behind and what
// it reads back.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "qt/app/RecentFileSettings.h"

namespace tavrin {
namespace {

class RecentFileSettingsTest : public testing::Test {
protected:
    std::string PathOf(int n) const {
        return dir_.filePath(QStringLiteral("file%1.txt").arg(n)).toStdString();
    }
    QSettings Settings() const {
        return QSettings(dir_.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat);
    }

    QTemporaryDir dir_;
};

TEST_F(RecentFileSettingsTest, SavedListComesBackInOrderUnderFileKeys) {
    RecentFiles saved;
    for (int n = 1; n <= 3; ++n) saved.Add(PathOf(n));
    {
        QSettings settings = Settings();
        settings.setValue(QStringLiteral("Recent File List/File7"), QStringLiteral("/stale"));
        SaveRecentFiles(settings, saved);
    }
    QSettings settings = Settings();
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString().toStdString(), PathOf(3));
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File3")).toString().toStdString(), PathOf(1));
    EXPECT_FALSE(settings.contains(QStringLiteral("Recent File List/File7")));
    RecentFiles loaded;
    LoadRecentFiles(settings, loaded);
    EXPECT_EQ(loaded.Entries(), saved.Entries());
}

TEST_F(RecentFileSettingsTest, LoadPassesOverGapsAndRepeatsAndMakesRelativeEntriesAbsolute) {
    QSettings settings = Settings();
    settings.setValue(QStringLiteral("Recent File List/File1"), QString::fromStdString(PathOf(1)));
    settings.setValue(QStringLiteral("Recent File List/File3"), QString::fromStdString(PathOf(3)));
    settings.setValue(QStringLiteral("Recent File List/File4"), QString::fromStdString(PathOf(1)));
    // The same file once more, named from the working folder, and a file only so named.
    settings.setValue(QStringLiteral("Recent File List/File5"),
                      QDir::current().relativeFilePath(QString::fromStdString(PathOf(3))));
    settings.setValue(QStringLiteral("Recent File List/File6"), QStringLiteral("relative.txt"));
    RecentFiles list;
    LoadRecentFiles(settings, list);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{PathOf(1), PathOf(3),
                                                        QDir::current().absoluteFilePath("relative.txt").toStdString()}));
}

}  // namespace
}  // namespace tavrin
