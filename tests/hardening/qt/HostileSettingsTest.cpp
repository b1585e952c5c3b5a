// Settings files that another program, an older version or a broken disk could leave:
// the editor starts all the same, shows at most nine recent files, and the list keeps
// working: a bad entry is reported and taken off, a good one opens.
#include "tests/qt/app/EditorFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStatusBar>

#include <functional>

namespace tavrin::test {
namespace {

class HostileSettingsTest : public EditorTest {
protected:
    // Puts bytes where the editor reads its settings from.
    static void WriteSettings(const QByteArray& bytes) {
        const QString path = AppSettings().fileName();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray RecentFileGroup(const QStringList& entries) {
        QByteArray group = "[Recent File List]\n";
        for (int i = 0; i < entries.size(); ++i)
            group += "File" + QByteArray::number(i + 1) + "=" + entries[i].toUtf8() + "\n";
        return group;
    }

    // The File menu's numbered recent-file items, most recent first.
    QList<QAction*> RecentItems() const {
        static const QRegularExpression numbered(QStringLiteral("^&[1-9] "));
        QList<QAction*> items;
        for (QAction* action : Frame()->menuBar()->actions().constFirst()->menu()->actions())
            if (action->isVisible() && numbered.match(action->text()).hasMatch()) items << action;
        return items;
    }
    QStringList RecentPaths() const {
        QStringList paths;
        for (QAction* item : RecentItems()) paths << item->data().toString();
        return paths;
    }

    // A file opened goes first in the list, whether or not the settings keep it.
    void ExpectTheListWorksInThisRun(bool refused) {
        const QString path = WriteFile(QStringLiteral("opened.txt"), "opened\r\n");
        ChooseFile(path);
        Key(Qt::Key_O, Qt::ControlModifier);
        ASSERT_FALSE(RecentPaths().isEmpty());
        EXPECT_EQ(RecentPaths().first(), path);
        EXPECT_EQ(RecentPaths().size(), refused ? 1 : 2);
    }

    // The list works: a file opened goes first, and is still first after a restart.
    void ExpectTheListWorks() {
        const QString path = WriteFile(QStringLiteral("opened.txt"), "opened\r\n");
        ChooseFile(path);
        Key(Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(Lines(), QStringList{"opened"});
        ASSERT_FALSE(RecentPaths().isEmpty());
        EXPECT_EQ(RecentPaths().first(), path);
        Restart();
        ASSERT_FALSE(RecentPaths().isEmpty());
        EXPECT_EQ(RecentPaths().first(), path);
        EXPECT_LE(RecentItems().size(), 9);
    }
};

TEST_F(HostileSettingsTest, GarbageInTheSettingsFile) {
    QByteArray noise(65536, '\0');
    for (char& c : noise) c = static_cast<char>(QRandomGenerator::global()->generate());
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"random bytes", noise},
        {"NUL bytes only", QByteArray(4096, '\0')},
        {"a group that never closes", "[Recent File List\nFile1=/tmp\n"},
        {"values of other types",
         QByteArray("[Recent File List]\nFile1=@Variant(\0\0\0\x7f\0\0\0\x0bQStringList\xff\xff\xff\xff)\n"
                    "File2=@ByteArray(\xff\xfe)\nFile3=@Rect(1 2)\nFile4=@Size(\nFile5=\"unterminated\n"
                    "File6=\\x\\u\\\nFile7=a,b,c\n",
                    150)},
        {"keys of no meaning", "[Recent File List]\nFile0=/a\nFile10=/b\nFileX=/c\n=\n==\n[]\n[%General]\nx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app_.reset();
        WriteSettings(c.bytes);
        ASSERT_TRUE(Start());
        EXPECT_LE(RecentItems().size(), 9);
        for (const QString& path : RecentPaths()) EXPECT_FALSE(path.isEmpty());
        // The garbage was read: what the case before stored is gone.
        EXPECT_FALSE(RecentPaths().contains(PathIn(QStringLiteral("opened.txt"))));
        ExpectTheListWorks();
    }
}

TEST_F(HostileSettingsTest, MoreThanNineRecentFiles) {
    QStringList paths;
    for (int n = 1; n <= 15; ++n) paths << WriteFile(QStringLiteral("file%1.txt").arg(n), "x\r\n");
    WriteSettings(RecentFileGroup(paths));
    ASSERT_TRUE(Start());
    EXPECT_EQ(RecentPaths(), paths.mid(0, 9));
    ExpectTheListWorks();
    EXPECT_EQ(RecentItems().size(), 9);
}

TEST_F(HostileSettingsTest, EntriesThatAreFoldersMissingOrNoFilesAtAll) {
    const QString good = WriteFile(QStringLiteral("good.txt"), "good\r\n");
    const QString fifo = PathIn(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QStringList bad = {
        PathIn(QString()),                            // a folder
        PathIn(QStringLiteral("missing.txt")),        // gone
        QStringLiteral("/dev/zero"),                  // a device that never ends
        fifo,                                         // a pipe with no writer
        QStringLiteral("/nonexistent-folder/x.txt"),  // a folder that is gone
    };
    WriteSettings(RecentFileGroup(QStringList(bad) << good << good << QString()));
    ASSERT_TRUE(Start());
    EXPECT_EQ(RecentPaths(), QStringList(bad) << good);

    // Each bad entry, chosen, is reported and taken off; the document stays as it was.
    for (const QString& entry : bad) {
        SCOPED_TRACE(entry.left(60).toStdString());
        QString error;
        Answer(QMessageBox::Ok, &error);
        RecentItems().constFirst()->trigger();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(Lines().isEmpty());
        EXPECT_FALSE(RecentPaths().contains(entry));
    }
    ASSERT_EQ(RecentPaths(), QStringList{good});
    RecentItems().constFirst()->trigger();
    EXPECT_EQ(Lines(), QStringList{"good"});
}

TEST_F(HostileSettingsTest, EntriesThatCannotBePathsAreDropped) {
    // Too long for the system, or holding control characters: not shown, not kept. An
    // entry of 50 MB, last, is not even read: only the file's first megabyte is.
    const QString good = WriteFile(QStringLiteral("good.txt"), "good\r\n");
    const QStringList dropped = {
        QStringLiteral("/") + QString(5000, 'n'),
        PathIn(QStringLiteral("a\nb")),
        PathIn(QStringLiteral("e\x1b[2J")),
        PathIn(QStringLiteral("nul")) + QChar(0) + QStringLiteral("x"),
        PathIn(QStringLiteral("c1")) + QChar(0x9b),
        good,
        QStringLiteral("/") + QString(50 << 20, 'x'),
    };
    {
        QSettings settings = AppSettings();
        for (int i = 0; i < dropped.size(); ++i)
            settings.setValue(QStringLiteral("Recent File List/File%1").arg(i + 1), dropped[i]);
    }
    ASSERT_TRUE(Start());
    EXPECT_EQ(RecentPaths(), QStringList{good});
    ExpectTheListWorks();
    EXPECT_EQ(RecentPaths().size(), 2);
}

TEST_F(HostileSettingsTest, SettingsThatAreNoRegularFileAreLeftAlone) {
    // A pipe would hold QSettings for ever before the window shows; a folder or a device
    // is no settings file either. The editor starts with an empty list kept in memory,
    // says so once, and leaves the thing where the settings would be as it was.
    const QString path = AppSettings().fileName();
    const QString fifo = PathIn(QStringLiteral("settings-pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        const char* name;
        std::function<bool()> make;
    } cases[] = {
        {"a named pipe", [&] { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"a folder", [&] { return QDir().mkdir(path); }},
        {"a link to /dev/zero", [&] { return QFile::link(QStringLiteral("/dev/zero"), path); }},
        {"a link to a pipe", [&] { return QFile::link(fifo, path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app_.reset();
        QFile::remove(path);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(c.make());
        const QFileInfo before(path);
        QString notice;
        Answer(QMessageBox::Ok, &notice);
        ASSERT_TRUE(Start());
        QTest::qWait(0);
        EXPECT_TRUE(notice.contains(path)) << notice.toStdString();
        EXPECT_TRUE(RecentPaths().isEmpty());
        const QString opened = WriteFile(QStringLiteral("opened.txt"), "opened\r\n");
        ChooseFile(opened);
        Key(Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(RecentPaths(), QStringList{opened});
        app_.reset();
        const QFileInfo after(path);
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_FALSE(after.isFile() && !after.isSymLink());
        // Gone before anything opens the settings again.
        ASSERT_TRUE(before.isDir() ? QDir().rmdir(path) : QFile::remove(path));
    }
}

TEST_F(HostileSettingsTest, ASettingsFileIsReadOnlyInItsFirstMegabyte) {
    // Keys of no meaning fill 3 MB; a recent-file group after them is never read.
    const QString early = WriteFile(QStringLiteral("early.txt"), "early\r\n");
    const QString late = WriteFile(QStringLiteral("late.txt"), "late\r\n");
    QByteArray filler = "[Filler]\n";
    for (int n = 0; filler.size() < (3 << 20); ++n) filler += "key" + QByteArray::number(n) + "=value\n";
    WriteSettings(RecentFileGroup({early}) + filler + "[Recent%20File%20List]\nFile2=" + late.toUtf8() + "\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(RecentPaths(), QStringList{early});
    ExpectTheListWorks();
    EXPECT_FALSE(RecentPaths().contains(late));
}

TEST_F(HostileSettingsTest, ALinkOfAnotherUserIsLeftAloneAndTheUsersOwnIsWrittenThrough) {
    // As root, a link given to another user stands for one another user made.
    const QString path = AppSettings().fileName();
    const QByteArray target = QFile::encodeName(PathIn(QStringLiteral("dotfile.conf")));
    const QByteArray before = "[Recent%20File%20List]\nFile1=/before.txt\n";
    for (const bool others : {true, false}) {
        SCOPED_TRACE(others ? "another user's link" : "the user's own link");
        if (others && ::geteuid() != 0) continue;  // only root can give a link away
        app_.reset();
        QFile::remove(path);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        WriteFile(QStringLiteral("dotfile.conf"), before);
        ASSERT_EQ(::chmod(target.constData(), 0640), 0);
        ASSERT_EQ(::symlink(target.constData(), QFile::encodeName(path).constData()), 0);
        if (others) ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), 54321, 54321), 0);
        ASSERT_TRUE(Start());
        const QString told = Frame()->statusBar()->currentMessage();
        EXPECT_EQ(told.contains(path), others) << told.toStdString();
        ExpectTheListWorksInThisRun(others);
        app_.reset();
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        EXPECT_EQ(QFileInfo(QFile::decodeName(target)).permissions(),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser |
                      QFileDevice::ReadGroup);
        const QByteArray now = ReadFile(QFile::decodeName(target));
        if (others) EXPECT_EQ(now, before);
        else EXPECT_TRUE(now.contains("opened.txt")) << now.toStdString();
    }
}

}  // namespace
}  // namespace tavrin::test
