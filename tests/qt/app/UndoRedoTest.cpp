// Undo and redo as a user meets them: sequences of commands, undos and redos from the
// keys and the Edit menu, each step checked against the lines, the selection, the
// focus, the modified flag and whether Undo and Redo are offered.
#include "tests/qt/app/EditorFixture.h"

#include <QDialog>
#include <QStatusBar>

namespace tavrin::test {
namespace {

const QByteArray kLetters = "A1\r\nB2\r\nC3\r\nD4\r\nE5\r\n";

class UndoRedoTest : public EditorTest {
protected:
    int FocusedLine() const { return Doc().GetListCtrl().GetNextItem(-1, LVNI_FOCUSED); }
    bool Offered(int command) const { return Frame()->Command(command)->isEnabled(); }
};

// One step of a sequence: what the user does, then what is to be seen.
struct Step {
    const char* what;  // "up", "down", "delete", "renumber 10", "undo", "redo", "save", or "select 0 3"
    QStringList lines;
    QList<int> selected;
    int focus;
    bool modified, undo, redo;
};

TEST_F(UndoRedoTest, SequencesOfCommandsUndosAndRedos) {
    const QStringList start = {"A1", "B2", "C3", "D4", "E5"};
    struct Sequence {
        const char* name;
        QList<int> selected;  // before the first step
        std::vector<Step> steps;
    } const sequences[] = {
        {"move up, undo, redo by each key",
         {1, 2},
         {
             {"up", {"B2", "C3", "A1", "D4", "E5"}, {0, 1}, 1, true, true, false},
             {"undo", start, {1, 2}, 2, false, false, true},
             {"redo", {"B2", "C3", "A1", "D4", "E5"}, {0, 1}, 1, true, true, false},
             {"undo alt+backspace", start, {1, 2}, 2, false, false, true},
             {"redo ctrl+shift+z", {"B2", "C3", "A1", "D4", "E5"}, {0, 1}, 1, true, true, false},
         }},
        {"undo puts back the selection the command had, not the one after it",
         {0, 2},
         {
             {"down", {"B2", "A1", "D4", "C3", "E5"}, {1, 3}, 3, true, true, false},
             {"select 4 4", {"B2", "A1", "D4", "C3", "E5"}, {4}, 4, true, true, false},
             {"undo", start, {0, 2}, 2, false, false, true},
             {"redo", {"B2", "A1", "D4", "C3", "E5"}, {1, 3}, 3, true, true, false},
         }},
        {"delete of lines apart, then undo and redo",
         {1, 3},
         {
             {"delete", {"A1", "C3", "E5"}, {}, -1, true, true, false},
             {"select 0 0", {"A1", "C3", "E5"}, {0}, 0, true, true, false},
             {"undo", start, {1, 3}, 3, false, false, true},
             {"redo", {"A1", "C3", "E5"}, {}, -1, true, true, false},
             {"undo", start, {1, 3}, 3, false, false, true},
         }},
        {"renumber, with several steps back and forth",
         {0, 1, 2, 3, 4},
         {
             {"renumber 10", {"A10", "B11", "C12", "D13", "E14"}, {0, 1, 2, 3, 4}, 4, true, true, false},
             {"up", {"B11", "C12", "D13", "E14", "A10"}, {0, 1, 2, 3, 4}, 3, true, true, false},
             {"undo", {"A10", "B11", "C12", "D13", "E14"}, {0, 1, 2, 3, 4}, 4, true, true, true},
             {"undo", start, {0, 1, 2, 3, 4}, 4, false, false, true},
             {"redo", {"A10", "B11", "C12", "D13", "E14"}, {0, 1, 2, 3, 4}, 4, true, true, true},
             {"redo", {"B11", "C12", "D13", "E14", "A10"}, {0, 1, 2, 3, 4}, 3, true, true, false},
         }},
        {"the modified flag follows the saved state",
         {2},
         {
             {"up", {"A1", "C3", "B2", "D4", "E5"}, {1}, 1, true, true, false},
             {"save", {"A1", "C3", "B2", "D4", "E5"}, {1}, 1, false, true, false},
             {"undo", start, {2}, 2, true, false, true},
             {"redo", {"A1", "C3", "B2", "D4", "E5"}, {1}, 1, false, true, false},
             {"up", {"C3", "A1", "B2", "D4", "E5"}, {0}, 0, true, true, false},
             {"undo", {"A1", "C3", "B2", "D4", "E5"}, {1}, 1, false, true, true},
         }},
        {"a command after an undo takes redo away",
         {2},
         {
             {"up", {"A1", "C3", "B2", "D4", "E5"}, {1}, 1, true, true, false},
             {"undo", start, {2}, 2, false, false, true},
             {"down", {"A1", "B2", "D4", "C3", "E5"}, {3}, 3, true, true, false},
             {"redo", {"A1", "B2", "D4", "C3", "E5"}, {3}, 3, true, true, false},
             {"undo", start, {2}, 2, false, false, true},
         }},
        {"commands that change nothing are no step",
         {0},
         {
             {"up", start, {0}, 0, false, false, false},
             {"undo", start, {0}, 0, false, false, false},
         }},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        const QString path = WriteFile(QStringLiteral("letters.txt"), kLetters);
        ASSERT_TRUE(Start({path}));
        SelectRows(sequence.selected);
        for (const Step& step : sequence.steps) {
            const QString what = QString::fromLatin1(step.what);
            SCOPED_TRACE(step.what);
            if (what == u"up") {
                Key(Qt::Key_U, Qt::ControlModifier);
            } else if (what == u"down") {
                Key(Qt::Key_D, Qt::ControlModifier);
            } else if (what == u"delete") {
                Key(Qt::Key_Delete);
            } else if (what.startsWith(u"renumber ")) {
                const QString number = what.section(u' ', 1);
                WhenModal<QDialog>([number](QDialog* dialog) { TypeAndEnter(dialog->findChild<QLineEdit*>(), number); });
                Key(Qt::Key_R, Qt::ControlModifier);
            } else if (what == u"undo") {
                Key(Qt::Key_Z, Qt::ControlModifier);
            } else if (what == u"undo alt+backspace") {
                Key(Qt::Key_Backspace, Qt::AltModifier);
            } else if (what == u"redo") {
                Key(Qt::Key_Y, Qt::ControlModifier);
            } else if (what == u"redo ctrl+shift+z") {
                Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            } else if (what == u"save") {
                Key(Qt::Key_S, Qt::ControlModifier);
            } else if (what.startsWith(u"select ")) {
                SelectLines(what.section(u' ', 1, 1).toInt(), what.section(u' ', 2, 2).toInt());
            }
            EXPECT_EQ(Lines(), step.lines);
            EXPECT_EQ(SelectedLines(), step.selected);
            EXPECT_EQ(FocusedLine(), step.focus);
            EXPECT_EQ(Doc().IsModified(), step.modified);
            EXPECT_EQ(Frame()->isWindowModified(), step.modified);
            EXPECT_EQ(Offered(ID_EDIT_UNDO), step.undo);
            EXPECT_EQ(Offered(ID_EDIT_REDO), step.redo);
        }
    }
}

TEST_F(UndoRedoTest, UndoScrollsTheFocusedLineIntoView) {
    QByteArray lines;
    for (int i = 0; i < 500; ++i) lines += "line " + QByteArray::number(i) + "\r\n";
    ASSERT_TRUE(Start({WriteFile(QStringLiteral("long.txt"), lines)}));
    ClickRow(400);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Home);
    const QRect line400 = View()->RowRect(400);
    ASSERT_FALSE(View()->viewport()->rect().intersects(line400));
    Frame()->Command(ID_EDIT_UNDO)->trigger();
    EXPECT_EQ(Doc().GetListCtrl().GetItemText(400), "line 400");
    EXPECT_EQ(SelectedLines(), QList<int>{400});
    EXPECT_EQ(View()->FocusRow(), 400);
    EXPECT_TRUE(View()->viewport()->rect().intersects(View()->RowRect(400)));
}

TEST_F(UndoRedoTest, OpeningAnotherFileClearsTheHistory) {
    const QString other = WriteFile(QStringLiteral("other.txt"), "x 1\r\n");
    ASSERT_TRUE(Start({WriteFile(QStringLiteral("letters.txt"), kLetters)}));
    SelectLines(1, 1);
    Key(Qt::Key_U, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(Offered(ID_EDIT_REDO));
    ChooseFile(other);
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Lines(), QStringList{"x 1"});
    EXPECT_FALSE(Offered(ID_EDIT_UNDO));
    EXPECT_FALSE(Offered(ID_EDIT_REDO));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Lines(), QStringList{"x 1"});
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
}  // namespace tavrin::test
