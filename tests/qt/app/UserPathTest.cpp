// A user's whole path through the editor: start on a file, select lines with keys,
// run a command, save, and find exactly the edited lines on disk.
#include "tests/qt/app/EditorFixture.h"

#include <QDialog>
#include <QFileInfo>
#include <QHeaderView>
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

TEST_F(UserPathTest, TheFileDialogWritesSizesAndDatesInJapaneseInColumnsThatShowThem) {
    const QString path = WriteFile(QStringLiteral("a.txt"), QByteArray(161, 'x'));
    ASSERT_TRUE(Start());
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        dialog->setDirectory(dir_.path());
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(details, nullptr);
        QAbstractItemModel* files = details->model();
        QModelIndex row;
        for (int i = 0; i < 100 && !row.isValid(); ++i) {
            QTest::qWait(20);
            const QModelIndex root = details->rootIndex();
            for (int r = 0; r < files->rowCount(root); ++r)
                if (files->index(r, 0, root).data().toString() == u"a.txt") row = files->index(r, 0, root);
        }
        ASSERT_TRUE(row.isValid());
        details->setFocus();  // the details view, as the user would switch to it
        const QString size = row.siblingAtColumn(1).data().toString();
        EXPECT_EQ(size, japanese.formattedDataSize(161));
        EXPECT_TRUE(size.contains(QStringLiteral("バイト"))) << size.toStdString();
        EXPECT_EQ(row.siblingAtColumn(3).data().toString(),
                  japanese.toString(QFileInfo(path).lastModified(), QLocale::ShortFormat));
        QTest::qWait(50);
        for (const int column : {1, 2, 3}) {
            SCOPED_TRACE(column);
            const QString shown = row.siblingAtColumn(column).data().toString();
            EXPECT_GT(details->header()->sectionSize(column), details->fontMetrics().horizontalAdvance(shown))
                << shown.toStdString();
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Key(Qt::Key_O, Qt::ControlModifier);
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
