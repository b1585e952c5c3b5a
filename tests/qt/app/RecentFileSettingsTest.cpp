// The recent-file list in the settings file: what QSettings reads of what is written and
// the other way round, names in any bytes, a file read only in its first megabyte, and
// links followed only where they and what they lead to are the user's own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "editor/SettingsText.h"
#include "qt/app/RecentFileSettings.h"

namespace tavrin {
namespace {

// Another user, for links and files made as root and given away.
constexpr uid_t kOtherUser = 54321;

class RecentFileSettingsTest : public testing::Test {
protected:
    std::string Home() const { return QFile::encodeName(dir_.path()).toStdString(); }
    SettingsFile Settings() const { return SettingsFile(Home(), "Morrowen", "tavrin.conf"); }
    std::string FilePath() const { return Home() + "/Morrowen/tavrin.conf"; }
    QSettings Qt() const { return QSettings(QString::fromStdString(FilePath()), QSettings::IniFormat); }
    std::string PathOf(const std::string& name) const { return Home() + "/" + name; }

    static std::string Read(const std::string& path) {
        QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
    }
    static void Write(const std::string& path, const std::string& bytes) {
        QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    RecentFiles Listing(std::initializer_list<std::string> paths) const {
        RecentFiles list;
        for (auto it = std::rbegin(paths); it != std::rend(paths); ++it) list.Add(*it);
        return list;
    }
    std::vector<std::string> Loaded() const {
        const SettingsFile::Reading reading = Settings().Read();
        EXPECT_EQ(reading.check.access, SettingsAccess::Usable);
        RecentFiles list;
        LoadRecentFiles(reading.text, list);
        return list.Entries();
    }

    QTemporaryDir dir_;
};

TEST_F(RecentFileSettingsTest, WhatIsWrittenQSettingsReadsAndTheOtherWayRound) {
    // Texts QSettings quotes or escapes: , ; = a quote, a backslash, a leading @ or space.
    const std::vector<std::string> paths = {PathOf("a,b.txt"), PathOf("x;y=z.txt"), PathOf("q\"uote\\d.txt"),
                                            "@at.txt", PathOf(" spaced "), PathOf("日本語.txt")};
    RecentFiles list;
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) list.Add(*it);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Home() + "/Morrowen")));
    {
        QSettings qt = Qt();
        qt.setValue(QStringLiteral("Recent File List/File7"), QStringLiteral("/stale"));
        qt.setValue(QStringLiteral("Other/Key"), QStringLiteral("kept"));
    }
    EXPECT_EQ(SaveRecentFiles(Settings(), list).access, SettingsAccess::Usable);
    QSettings qt = Qt();
    for (std::size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(qt.value(QStringLiteral("Recent File List/File%1").arg(i + 1)).toString().toStdString(), paths[i]);
    EXPECT_FALSE(qt.contains(QStringLiteral("Recent File List/File7")));
    EXPECT_EQ(qt.value(QStringLiteral("Other/Key")).toString(), QStringLiteral("kept"));

    // Written by QSettings, read here: the same texts, made absolute where relative.
    qt.remove(QStringLiteral("Recent File List"));
    for (std::size_t i = 0; i < paths.size(); ++i)
        qt.setValue(QStringLiteral("Recent File List/File%1").arg(i + 2), QString::fromStdString(paths[i]));
    qt.setValue(QStringLiteral("Recent File List/File1"), QStringLiteral("relative.txt"));
    qt.sync();
    std::vector<std::string> expected = {QDir::current().absoluteFilePath("relative.txt").toStdString()};
    expected.insert(expected.end(), paths.begin(), paths.end());
    expected[4] = QDir::current().absoluteFilePath("@at.txt").toStdString();
    EXPECT_EQ(Loaded(), expected);
}

TEST_F(RecentFileSettingsTest, NamesInAnyBytesComeBackAsTheyWere) {
    const std::string latin1 = PathOf("caf\xe9.txt"), cut = PathOf("\xe6\x97.txt");
    EXPECT_EQ(SaveRecentFiles(Settings(), Listing({latin1, cut})).access, SettingsAccess::Usable);
    EXPECT_NE(Read(FilePath()).find("File1=" + latin1 + "\n"), std::string::npos) << Read(FilePath());
    EXPECT_EQ(Loaded(), (std::vector<std::string>{latin1, cut}));
}

TEST_F(RecentFileSettingsTest, OnlyTheFirstMegabyteIsRead) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Home() + "/Morrowen")));
    const std::string filler = "[Filler]\n" + std::string(kSettingsReadLimit, 'k') + "=v\n";
    Write(FilePath(), "[Recent%20File%20List]\nFile1=/early.txt\n" + filler + "[Recent%20File%20List]\nFile2=/late\n");
    EXPECT_EQ(Loaded(), std::vector<std::string>{"/early.txt"});

    Write(FilePath(), filler + "[Recent%20File%20List]\nFile1=/late.txt\n");
    EXPECT_TRUE(Loaded().empty());
    // Written again, the list goes first and the line cut by the limit is not kept.
    EXPECT_EQ(SaveRecentFiles(Settings(), Listing({"/new.txt"})).access, SettingsAccess::Usable);
    EXPECT_EQ(Read(FilePath()), "[Recent%20File%20List]\nFile1=/new.txt\n\n[Filler]\n");
    EXPECT_EQ(Loaded(), std::vector<std::string>{"/new.txt"});
}

// What a link at the folder or the file leads to, and who owns either.
struct LinkCase {
    const char* name;
    bool folderLink;         // the link stands for ~/.config/Morrowen, else for tavrin.conf
    bool linkIsOthers;
    bool targetIsOthers;
    SettingsAccess expected;
};

class SettingsLinkTest : public RecentFileSettingsTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(SettingsLinkTest, FollowedOnlyWhereTheLinkAndItsTargetAreTheUsers) {
    const LinkCase& c = GetParam();
    if ((c.linkIsOthers || c.targetIsOthers) && ::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link or a file to another user";
    const std::string target = PathOf("dotfiles");
    ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
    if (!c.folderLink) ASSERT_EQ(::mkdir((Home() + "/Morrowen").c_str(), 0700), 0);
    const std::string link = c.folderLink ? Home() + "/Morrowen" : FilePath();
    const std::string targetFile = target + "/tavrin.conf";
    const std::string before = "[Recent%20File%20List]\nFile1=/before.txt\n";
    Write(targetFile, before);
    ASSERT_EQ(::chmod(targetFile.c_str(), 0640), 0);
    ASSERT_EQ(::symlink(c.folderLink ? target.c_str() : targetFile.c_str(), link.c_str()), 0);
    if (c.linkIsOthers) ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
    if (c.targetIsOthers) ASSERT_EQ(::chown((c.folderLink ? target : targetFile).c_str(), kOtherUser, kOtherUser), 0);
    struct stat was {};
    ASSERT_EQ(::stat(targetFile.c_str(), &was), 0);

    RecentFiles list;
    const SettingsFile::Reading reading = Settings().Read();
    LoadRecentFiles(reading.text, list);
    const SettingsCheck& read = reading.check;
    EXPECT_EQ(read.access, c.expected);
    const SettingsCheck written = SaveRecentFiles(Settings(), Listing({"/after.txt"}));
    EXPECT_EQ(written.access, c.expected);
    struct stat is {};
    ASSERT_EQ(::lstat(link.c_str(), &is), 0);
    EXPECT_TRUE(S_ISLNK(is.st_mode));
    ASSERT_EQ(::stat(targetFile.c_str(), &is), 0);
    EXPECT_EQ(is.st_mode, was.st_mode);
    if (c.expected == SettingsAccess::Usable) {
        EXPECT_EQ(list.Entries(), std::vector<std::string>{"/before.txt"});
        EXPECT_EQ(Read(targetFile), "[Recent%20File%20List]\nFile1=/after.txt\n");
    } else {
        EXPECT_EQ(read.where, link);
        EXPECT_TRUE(list.Entries().empty());
        EXPECT_EQ(Read(targetFile), before);
        EXPECT_EQ(is.st_ino, was.st_ino);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, SettingsLinkTest,
    testing::Values(LinkCase{"FileLinkOfTheUsers", false, false, false, SettingsAccess::Usable},
                    LinkCase{"FolderLinkOfTheUsers", true, false, false, SettingsAccess::Usable},
                    LinkCase{"FileLinkOfAnother", false, true, false, SettingsAccess::OthersLink},
                    LinkCase{"FolderLinkOfAnother", true, true, false, SettingsAccess::OthersLink},
                    LinkCase{"FileLinkToAnothersFile", false, false, true, SettingsAccess::LeadsToOthers},
                    LinkCase{"FolderLinkToAnothersFolder", true, false, true, SettingsAccess::LeadsToOthers}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin
