// A file that another program changed while the editor had it open: a save asks before
// writing over the change, and coming back to the editor asks whether to read the file
// again (or says that it changed, while the document has changes of its own). A file
// deleted meanwhile is told of, and a save asks before it makes the file again.
#include "tests/qt/app/EditorFixture.h"

#include <QAction>
#include <QFile>

namespace tavrin::test {
namespace {

const QByteArray kFirst = "a 1\r\nb 2\r\n";
const QByteArray kAppended = "a 1\r\nb 2\r\nc 3\r\n";

class DiskChangeTest : public EditorTest {
protected:
    // Starts on the file; edited: its first line moved down.
    void StartOn(bool edited) {
        path_ = WriteFile(QStringLiteral("first.txt"), kFirst);
        ASSERT_TRUE(Start({path_}));
        if (edited) {
            SelectLines(0, 0);
            Key(Qt::Key_D, Qt::ControlModifier);
        }
    }
    // Another program appends a line.
    void AppendOnDisk() const {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("c 3\r\n");
    }
    // The user goes to another window and comes back to the editor.
    void ComeBack() {
        QWidget elsewhere;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QApplication::setActiveWindow(Frame());
        QApplication::processEvents();
    }

    QString path_;
};

TEST_F(DiskChangeTest, ASaveAsksBeforeWritingOverAChangeOnDisk) {
    const struct {
        const char* name;
        bool edited;
        QMessageBox::StandardButton answer;
        QByteArray onDisk;
        QStringList lines;
    } cases[] = {
        {"edited, No", true, QMessageBox::No, kAppended, {"b 2", "a 1"}},
        {"not edited, No", false, QMessageBox::No, kAppended, {"a 1", "b 2"}},
        {"edited, Yes", true, QMessageBox::Yes, "b 2\r\na 1\r\n", {"b 2", "a 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn(c.edited);
        AppendOnDisk();
        QString question;
        Answer(c.answer, &question);
        Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(question.contains(QStringLiteral("「first.txt」"))) << question.toStdString();
        EXPECT_EQ(ReadFile(path_), c.onDisk);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(Doc().IsModified(), c.edited && c.answer == QMessageBox::No);
        if (c.answer == QMessageBox::Yes) {
            // Saved: the file is the document's again, and the next save asks nothing.
            ExpectNoModal();
            Key(Qt::Key_S, Qt::ControlModifier);
        }
        ModalDriver::Instance().Clear();
    }
}

TEST_F(DiskChangeTest, ComingBackAsksToReadTheFileAgainOrSaysItChanged) {
    const struct {
        const char* name;
        bool edited;
        QMessageBox::StandardButton answer;  // to the question or the notice
        QStringList lines;
    } cases[] = {
        {"unmodified, Yes", false, QMessageBox::Yes, {"a 1", "b 2", "c 3"}},
        {"unmodified, No", false, QMessageBox::No, {"a 1", "b 2"}},
        {"modified", true, QMessageBox::Ok, {"b 2", "a 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn(c.edited);
        ComeBack();  // nothing changed yet: nothing is asked
        AppendOnDisk();
        QString text;
        Answer(c.answer, &text);
        ComeBack();
        EXPECT_TRUE(text.contains(QStringLiteral("ほかのプログラムによって変更されました"))) << text.toStdString();
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(Doc().IsModified(), c.edited);
        EXPECT_EQ(ReadFile(path_), kAppended);
        // Once for each change.
        ExpectNoModal();
        ComeBack();
        ModalDriver::Instance().Clear();
    }
}

TEST_F(DiskChangeTest, ADeletedFileIsToldOfAndMadeAgainOnlyWhenTheUserSaysSo) {
    const struct {
        const char* name;
        QMessageBox::StandardButton answer;
        bool created;
    } cases[] = {
        {"No", QMessageBox::No, false},
        {"Yes", QMessageBox::Yes, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn(true);
        ASSERT_TRUE(QFile::remove(path_));
        // Coming back says so, once; the document stays as it is.
        QString notice;
        Answer(QMessageBox::Ok, &notice);
        ComeBack();
        EXPECT_TRUE(notice.contains(QStringLiteral("「first.txt」は、ディスクから削除されました"))) << notice.toStdString();
        ExpectNoModal();
        ComeBack();
        ModalDriver::Instance().Clear();

        QString question;
        Answer(c.answer, &question);
        ExpectNoModal();  // and not told again once the question has closed
        Key(Qt::Key_S, Qt::ControlModifier);
        ComeBack();
        ModalDriver::Instance().Clear();
        EXPECT_TRUE(question.contains(QStringLiteral("「first.txt」は、開いた後か前回の保存の後に、ディスクから削除されています")))
            << question.toStdString();
        EXPECT_EQ(QFile::exists(path_), c.created);
        if (c.created) {
            EXPECT_EQ(ReadFile(path_), QByteArray("b 2\r\na 1\r\n"));
        }
        EXPECT_EQ(Lines(), (QStringList{"b 2", "a 1"}));
        EXPECT_EQ(Doc().IsModified(), !c.created);
        EXPECT_EQ(ShownCaption(), c.created ? QStringLiteral("first.txt - Tavrin") : QStringLiteral("first.txt* - Tavrin"));
    }
}

}  // namespace
}  // namespace tavrin::test
