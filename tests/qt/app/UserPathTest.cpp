// A user's whole path through the editor: start on a file, select lines with keys,
// run a command, save, and find exactly the edited lines on disk.
#include "tests/qt/app/EditorFixture.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeView>

namespace tavrin::test {
namespace {

using UserPathTest = EditorTest;

const QByteArray kChapter = "Chapter 1\r\n1. Intro\r\n2. Start\r\n2. Open\r\n7. Select\r\nEnd\r\n";

TEST_F(UserPathTest, RenumberTypedNumberThenSaveWritesTheRenumberedLines) {
    const QString path = WriteFile(QStringLiteral("sample.txt"), kChapter);
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(ShownCaption(), QStringLiteral("sample.txt - Tavrin"));
    EXPECT_TRUE(SelectedLines().isEmpty());

    SelectLines(2, 4);
    EXPECT_EQ(SelectedLines(), (QList<int>{2, 3, 4}));
    WhenModal<QDialog>([](QDialog* dialog) { TypeAndEnter(dialog->findChild<QLineEdit*>(), "100"); });
    Key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(ShownCaption(), QStringLiteral("sample.txt* - Tavrin"));
    EXPECT_TRUE(Doc().IsModified());

    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(path), "Chapter 1\r\n1. Intro\r\n100. Start\r\n101. Open\r\n102. Select\r\nEnd\r\n");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(ShownCaption(), QStringLiteral("sample.txt - Tavrin"));
}

struct KeyCommandCase {
    const char* name;
    int first, last;  // the lines selected
    int key;
    Qt::KeyboardModifiers modifiers;
    QByteArray saved;
    bool modified;
};

TEST_F(UserPathTest, MoveAndDeleteKeysThenSaveWriteTheEditedLines) {
    const KeyCommandCase cases[] = {
        {"Ctrl+U moves up", 2, 3, Qt::Key_U, Qt::ControlModifier,
         "Chapter 1\r\n2. Start\r\n2. Open\r\n1. Intro\r\n7. Select\r\nEnd\r\n", true},
        {"Ctrl+D moves down", 0, 1, Qt::Key_D, Qt::ControlModifier,
         "2. Start\r\nChapter 1\r\n1. Intro\r\n2. Open\r\n7. Select\r\nEnd\r\n", true},
        {"Del deletes", 1, 3, Qt::Key_Delete, Qt::NoModifier, "Chapter 1\r\n7. Select\r\nEnd\r\n", true},
    };
    for (const KeyCommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteFile(QStringLiteral("edit.txt"), kChapter);
        ASSERT_TRUE(Start({path}));
        SelectLines(c.first, c.last);
        Key(c.key, c.modifiers);
        EXPECT_EQ(Doc().IsModified(), c.modified);
        EXPECT_EQ(Frame()->isWindowModified(), c.modified);
        Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(ReadFile(path), c.saved);
        EXPECT_FALSE(Frame()->isWindowModified());
    }
}

// A line selected earlier and scrolled out of sight is not deleted unseen by Shift+End;
// Ctrl+Shift+End keeps it.
TEST_F(UserPathTest, ShiftEndSelectsFromTheAnchorAloneCtrlShiftEndKeepsTheRest) {
    const struct {
        const char* name;
        Qt::KeyboardModifiers toEnd;
        QStringList kept;
    } cases[] = {
        {"Shift+End", Qt::ShiftModifier, {"Chapter 1", "1. Intro"}},
        {"Ctrl+Shift+End", Qt::ShiftModifier | Qt::ControlModifier, {"1. Intro"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start({WriteFile(QStringLiteral("lines.txt"), kChapter)}));
        Key(Qt::Key_Home);
        Key(Qt::Key_Down, Qt::ControlModifier);
        Key(Qt::Key_Down, Qt::ControlModifier);
        Key(Qt::Key_Space, Qt::ControlModifier);
        Key(Qt::Key_End, c.toEnd);
        Key(Qt::Key_Delete);
        EXPECT_EQ(Lines(), c.kept);
    }
}

// In the details view of the Open dialog every text is Japanese (sizes and dates as
// written in Japan, a folder's type too) and every column is wide enough for its texts.
TEST_F(UserPathTest, TheFileDialogShowsItsTextsInJapaneseInColumnsThatShowThem) {
    const QString path = WriteFile(QStringLiteral("a.txt"), QByteArray(161, 'x'));
    WriteFile(QStringLiteral("big.txt"), QByteArray(25000, 'x'));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(Start());
    // The dialog the program chooses, as where the platform has no dialog of its own.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        dialog->setDirectory(dir_.path());
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* detailsButton = dialog->findChild<QToolButton*>(QStringLiteral("detailModeButton"));
        ASSERT_NE(details, nullptr);
        ASSERT_NE(detailsButton, nullptr);
        QTest::mouseClick(detailsButton, Qt::LeftButton);
        QAbstractItemModel* files = details->model();
        QMap<QString, QModelIndex> rows;
        for (int i = 0; i < 100 && rows.size() < 3; ++i) {
            QTest::qWait(20);
            const QModelIndex root = details->rootIndex();
            for (int r = 0; r < files->rowCount(root); ++r)
                rows.insert(files->index(r, 0, root).data().toString(), files->index(r, 0, root));
        }
        ASSERT_EQ(rows.keys(), (QStringList{"a.txt", "big.txt", "folder"}));
        const QModelIndex a = rows.value(QStringLiteral("a.txt"));
        EXPECT_EQ(a.siblingAtColumn(1).data().toString(), japanese.formattedDataSize(161));
        EXPECT_TRUE(a.siblingAtColumn(1).data().toString().contains(QStringLiteral("バイト")));
        EXPECT_EQ(a.siblingAtColumn(3).data().toString(),
                  japanese.toString(QFileInfo(path).lastModified(), QLocale::ShortFormat));
        EXPECT_EQ(rows.value(QStringLiteral("folder")).siblingAtColumn(2).data().toString(),
                  AppResources().String(IDS_FILE_TYPE_FOLDER));
        QTest::qWait(50);
        const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{4,}"));
        for (const QModelIndex& row : rows) {
            for (const int column : {1, 2, 3}) {
                const QString shown = row.siblingAtColumn(column).data().toString();
                SCOPED_TRACE(shown.toStdString());
                EXPECT_GT(details->header()->sectionSize(column), details->fontMetrics().horizontalAdvance(shown));
                if (column == 2) EXPECT_FALSE(shown.contains(englishWord));
            }
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Key(Qt::Key_O, Qt::ControlModifier);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

// The Open dialog starts in the folder of the document's file, not in the working folder.
TEST_F(UserPathTest, TheOpenDialogStartsInTheDocumentsFolder) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("notes")));
    ASSERT_NE(QDir::currentPath(), PathIn(QStringLiteral("notes")));
    ASSERT_TRUE(Start({WriteFile(QStringLiteral("notes/a.txt"), "a 1\r\n")}));
    QString started;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        started = dialog->directory().absolutePath();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(started, PathIn(QStringLiteral("notes")));
}

TEST_F(UserPathTest, WithoutAFileStartsAnEmptyUntitledDocument) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(ShownCaption(), QStringLiteral("無題 - Tavrin"));
    EXPECT_EQ(Doc().GetListCtrl().GetItemCount(), 0);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(Frame()->isVisible());
}

}  // namespace
}  // namespace tavrin::test
