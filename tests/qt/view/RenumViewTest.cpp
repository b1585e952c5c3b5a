#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <string>
#include <vector>

#include "qt/view/RenumView.h"

namespace tavrin::test {
namespace {

class RenumViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view_.resize(400, 300);
        view_.show();
        view_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view_));
        view_.setFocus();
    }

    void Load(const std::vector<std::string>& lines) {
        CListCtrl fresh;
        for (const std::string& line : lines) fresh.InsertItem(fresh.GetItemCount(), line);
        doc_.TakeFile(fresh, doc_.GetCodePage(), "lines.txt", std::nullopt);
        QApplication::processEvents();  // the view lays out its new rows
    }

    // Lines A, B, C ... as one string of letters.
    void LoadLetters(int count) {
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i) lines.emplace_back(1, char('A' + i));
        Load(lines);
    }

    std::string Lines() const {
        std::string all;
        const CListCtrl& list = doc_.GetListCtrl();
        for (int i = 0; i < list.GetItemCount(); ++i) all += list.GetItemText(i);
        return all;
    }

    // One character a row: '.' nothing, 's' selected, 'f' focused, 'F' both.
    static char Mark(bool selected, bool focused) {
        return selected ? (focused ? 'F' : 's') : (focused ? 'f' : '.');
    }
    std::string States() const {
        std::string marks;
        const CListCtrl& list = doc_.GetListCtrl();
        for (int i = 0; i < list.GetItemCount(); ++i)
            marks += Mark(list.GetItemState(i, LVIS_SELECTED), list.GetItemState(i, LVIS_FOCUSED));
        return marks;
    }
    // The same as the view draws it: a row painted nearer the highlight colour than the
    // base colour is drawn selected (the focus may tint either); the current row has
    // the focus.
    std::string Shown() const {
        std::string marks;
        const QImage image = view_.viewport()->grab().toImage();
        const int between = (view_.palette().color(QPalette::Active, QPalette::Highlight).lightness() +
                             view_.palette().color(QPalette::Base).lightness()) / 2;
        for (int i = 0; i < doc_.GetListCtrl().GetItemCount(); ++i) {
            const QRect row = view_.RowRect(i);
            const bool drawnSelected = row.intersects(image.rect()) &&
                                       image.pixelColor(image.width() / 2, row.center().y()).lightness() < between;
            marks += Mark(drawnSelected, view_.FocusRow() == i);
        }
        return marks;
    }
    // The texts of the lines whose state words say selected, in row order.
    std::string SelectedLines() const {
        std::string selected;
        const CListCtrl& list = doc_.GetListCtrl();
        for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = list.GetNextItem(i, LVNI_SELECTED))
            selected += list.GetItemText(i);
        return selected;
    }

    bool RowVisible(int row) const {
        return view_.viewport()->rect().intersects(view_.RowRect(row));
    }

    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!RowVisible(row)) view_.EnsureRowVisible(row);
        QTest::mouseClick(view_.viewport(), Qt::LeftButton, modifiers, QPoint(10, view_.RowRect(row).center().y()));
    }

    // Selects the lines named by their letters: a click on the first, Ctrl+click on the others.
    void SelectLetters(const std::string& letters) {
        for (std::size_t i = 0; i < letters.size(); ++i)
            ClickRow(letters[i] - 'A', i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }

    // Delete as the editor runs it: the rows shown stay.
    void DeleteLines() { view_.KeepingRowsShown([this] { doc_.DeleteLines(); }); }

    CRenumDoc doc_;
    CRenumView view_{doc_};
};

TEST_F(RenumViewTest, ShowsTheLinesInOneFixedColumnWithoutHeader) {
    Load({"A-0010 text", "", "last line"});
    ASSERT_EQ(doc_.GetListCtrl().GetItemCount(), 3);
    EXPECT_EQ(view_.RowText(0), QStringLiteral("A-0010 text"));
    EXPECT_EQ(view_.RowText(1), QString());
    EXPECT_EQ(view_.RowText(2), QStringLiteral("last line"));
    EXPECT_EQ(view_.RowRect(0).top(), 0) << "no header row above the lines";
    EXPECT_TRUE(view_.findChildren<QHeaderView*>().isEmpty());

    // The selection is drawn over the column, 2048 pixels wide whatever the window's
    // width; a narrower window scrolls to the column's end.
    ClickRow(0);
    QTest::keyClick(&view_, Qt::Key_Down, Qt::ControlModifier);  // the focus rectangle elsewhere
    for (const int width : {200, 3000}) {
        SCOPED_TRACE(width);
        view_.resize(width, 300);
        QTest::qWait(1);
        view_.horizontalScrollBar()->setValue(view_.horizontalScrollBar()->maximum());
        EXPECT_EQ(view_.horizontalScrollBar()->maximum() + view_.viewport()->width(), std::max(2048, view_.viewport()->width()));
        const QImage image = view_.viewport()->grab().toImage();
        const int end = 2048 - view_.horizontalScrollBar()->value();
        const int y = view_.RowRect(0).center().y();
        const QColor highlight = view_.palette().color(QPalette::Active, QPalette::Highlight);
        EXPECT_EQ(image.pixelColor(end - 1, y), highlight);
        if (end < image.width()) {
            EXPECT_NE(image.pixelColor(end, y), highlight);
        }
    }
    view_.resize(400, 300);

    // ASCII and half-width katakana take one cell, kanji two.
    EXPECT_EQ(view_.font().family(), QStringLiteral("IPAGothic"));
    const QFontMetrics metrics(view_.font());
    const int cell = metrics.horizontalAdvance(u'A');
    EXPECT_EQ(metrics.horizontalAdvance(QChar(0xFF71)), cell);
    EXPECT_EQ(metrics.horizontalAdvance(QChar(0x6F22)), 2 * cell);
}

TEST_F(RenumViewTest, RowsAreOneFixedFontLineTallWhateverTheFirstLineHolds) {
    // A character the fixed font lacks comes from a taller fallback font; with rows of
    // one height, the first line must not decide how tall every row is.
    int height = -1;
    for (const std::string first : {"plain", "bad \xFF here"}) {
        SCOPED_TRACE(first);
        Load({first, "second"});
        const int firstHeight = view_.RowRect(0).height();
        EXPECT_EQ(view_.RowRect(1).height(), firstHeight);
        if (height < 0) height = firstHeight;
        EXPECT_EQ(firstHeight, height);
    }
    EXPECT_GE(height, QFontMetrics(view_.font()).height());
}

TEST_F(RenumViewTest, ClicksAndKeysSetExactlyTheSelectedBits) {
    LoadLetters(6);
    const struct {
        const char* step;
        std::function<void()> act;
        const char* states;
    } steps[] = {
        {"click", [&] { ClickRow(1); }, ".F...."},
        {"Ctrl+click", [&] { ClickRow(3, Qt::ControlModifier); }, ".s.F.."},
        {"Shift+click selects from the anchor alone", [&] { ClickRow(5, Qt::ShiftModifier); }, "...ssF"},
        {"Up", [&] { QTest::keyClick(&view_, Qt::Key_Up); }, "....F."},
        {"Shift+Up", [&] { QTest::keyClick(&view_, Qt::Key_Up, Qt::ShiftModifier); }, "...Fs."},
        {"Shift+Up again", [&] { QTest::keyClick(&view_, Qt::Key_Up, Qt::ShiftModifier); }, "..Fss."},
        {"Shift+Down shrinks", [&] { QTest::keyClick(&view_, Qt::Key_Down, Qt::ShiftModifier); }, "...Fs."},
        {"Ctrl+Up moves the focus only", [&] { QTest::keyClick(&view_, Qt::Key_Up, Qt::ControlModifier); }, "..fss."},
        {"Ctrl+Space selects", [&] { QTest::keyClick(&view_, Qt::Key_Space, Qt::ControlModifier); }, "..Fss."},
        {"Ctrl+Space deselects", [&] { QTest::keyClick(&view_, Qt::Key_Space, Qt::ControlModifier); }, "..fss."},
        {"Ctrl+click deselects", [&] { ClickRow(4, Qt::ControlModifier); }, "...sf."},
        {"click", [&] { ClickRow(0); }, "F....."},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(States(), step.states);
        EXPECT_EQ(Shown(), step.states);
    }
    EXPECT_EQ(Lines(), "ABCDEF");
}

TEST_F(RenumViewTest, DraggingSelectsTheRowsFromThePressToThePointer) {
    LoadLetters(6);
    const auto at = [&](int row) { return QPoint(10, view_.RowRect(row).center().y()); };
    QTest::mousePress(view_.viewport(), Qt::LeftButton, Qt::NoModifier, at(1));
    QTest::mouseMove(view_.viewport(), at(4));
    EXPECT_EQ(States(), ".sssF.");
    QTest::mouseMove(view_.viewport(), at(2));
    QTest::mouseRelease(view_.viewport(), Qt::LeftButton, Qt::NoModifier, at(2));
    EXPECT_EQ(States(), ".sF...");
    EXPECT_EQ(Shown(), States());
}

TEST_F(RenumViewTest, DraggingBelowTheRowsShownScrollsOn) {
    std::vector<std::string> lines(300, "line");
    Load(lines);
    QTest::mousePress(view_.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, view_.RowRect(2).center().y()));
    QTest::mouseMove(view_.viewport(), QPoint(10, view_.viewport()->height() + 20));
    const int firstFocus = view_.FocusRow();
    EXPECT_GE(firstFocus, view_.viewport()->height() / view_.RowHeight());
    QTest::qWait(300);  // held there, it goes on
    EXPECT_GT(view_.FocusRow(), firstFocus);
    EXPECT_GT(view_.TopRow(), 0);
    QTest::mouseRelease(view_.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, view_.viewport()->height() + 20));
    const int focus = view_.FocusRow();
    EXPECT_EQ(doc_.GetListCtrl().GetSelectedCount(), focus - 2 + 1);
    QTest::qWait(150);
    EXPECT_EQ(view_.FocusRow(), focus) << "a release stops it";
}

TEST_F(RenumViewTest, KeysGoByPagesAndEndsAndScrollTheFocusIntoView) {
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) lines.push_back("line " + std::to_string(i));
    Load(lines);
    const int page = view_.viewport()->height() / view_.RowHeight();
    ASSERT_GT(page, 2);
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int focus;
        int selected;  // lines selected, the focused one among them
    } steps[] = {
        {"End", Qt::Key_End, Qt::NoModifier, 299, 1},
        {"PgUp", Qt::Key_PageUp, Qt::NoModifier, 299 - page, 1},
        {"Shift+PgUp", Qt::Key_PageUp, Qt::ShiftModifier, 299 - 2 * page, page + 1},
        {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier, 0, 300 - page},
        {"PgDn", Qt::Key_PageDown, Qt::NoModifier, page, 1},
        {"Shift+End", Qt::Key_End, Qt::ShiftModifier, 299, 300 - page},
        {"Home", Qt::Key_Home, Qt::NoModifier, 0, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClick(&view_, step.key, step.modifiers);
        EXPECT_EQ(view_.FocusRow(), step.focus);
        EXPECT_EQ(doc_.GetListCtrl().GetSelectedCount(), step.selected);
        EXPECT_TRUE(doc_.GetListCtrl().GetItemState(step.focus, LVIS_SELECTED));
        EXPECT_TRUE(view_.viewport()->rect().contains(view_.RowRect(step.focus).adjusted(3, 0, 0, 0).topLeft()));
        EXPECT_TRUE(view_.viewport()->rect().contains(QPoint(3, view_.RowRect(step.focus).bottom())));
        EXPECT_EQ(Shown()[step.focus], 'F');
    }
    // Left and Right scroll the column, not the lines.
    QTest::keyClick(&view_, Qt::Key_Right);
    EXPECT_GT(view_.horizontalScrollBar()->value(), 0);
    QTest::keyClick(&view_, Qt::Key_Left);
    EXPECT_EQ(view_.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(view_.FocusRow(), 0);
}

// Shift+arrow after a move goes on from the anchor, which moved with the focus line:
// it shrinks the selection as it does before a move, and takes in no other line.
TEST_F(RenumViewTest, ShiftArrowAfterAMoveSelectsFromTheAnchorToTheFocus) {
    LoadLetters(8);
    const auto key = [&](Qt::Key k) { QTest::keyClick(&view_, k, Qt::ShiftModifier); };
    ClickRow(1);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    doc_.MoveDown();
    ASSERT_EQ(Lines(), "AEBCDFGH");
    ASSERT_EQ(States(), "..ssF...");
    key(Qt::Key_Down);
    EXPECT_EQ(States(), "..sssF..");
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(States(), "..sF....");
    doc_.MoveUp();
    ASSERT_EQ(States(), ".sF.....");
    key(Qt::Key_Up);
    EXPECT_EQ(States(), ".F......");
    key(Qt::Key_Up);
    EXPECT_EQ(States(), "Fs......");
    EXPECT_EQ(Shown(), States());
}

// The focused row has the style's focus rectangle while the view has the focus; the
// selection stays drawn when the focus is elsewhere.
TEST_F(RenumViewTest, FocusRectangleAndSelectionWithoutTheFocus) {
    Load({"x", "x", "x", "x"});
    ClickRow(0);
    QTest::keyClick(&view_, Qt::Key_Down, Qt::ControlModifier);
    ASSERT_EQ(States(), "sf..");
    const auto rowImage = [&](int row) { return view_.viewport()->grab(view_.RowRect(row)).toImage(); };
    EXPECT_NE(rowImage(1), rowImage(2)) << "the focus rectangle";

    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    elsewhere.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    ASSERT_FALSE(view_.hasFocus());
    EXPECT_EQ(rowImage(1), rowImage(2)) << "no focus rectangle without the focus";
    const QImage image = view_.viewport()->grab().toImage();
    const QPoint inRow0(image.width() / 2, view_.RowRect(0).center().y());
    const QPoint inRow2(image.width() / 2, view_.RowRect(2).center().y());
    EXPECT_EQ(image.pixelColor(inRow0), view_.palette().color(QPalette::Inactive, QPalette::Highlight));
    EXPECT_NE(image.pixelColor(inRow0), image.pixelColor(inRow2));
}

TEST_F(RenumViewTest, AScreenReaderReadsTheFocusedLine) {
    Load({"first", "\x8A\xBF\x8E\x9A 10", "third"});
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view_);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->focusChild(), nullptr);
    ClickRow(1);
    QAccessibleInterface* line = list->focusChild();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::ListItem);
    EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("漢字 10"));
    EXPECT_TRUE(line->state().selected);
    EXPECT_TRUE(line->state().focused);
    EXPECT_EQ(line->parent(), list);
    EXPECT_EQ(list->indexOfChild(line), 0);
    EXPECT_TRUE(line->rect().contains(view_.viewport()->mapToGlobal(view_.RowRect(1).topLeft() + QPoint(10, 2))));
    QTest::keyClick(&view_, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), QStringLiteral("third"));
    EXPECT_FALSE(list->focusChild()->state().selected);
}

TEST_F(RenumViewTest, CtrlADoubleClickAndEnterChangeNothing) {
    Load({"x1", "x2", "x3", "x4"});
    ClickRow(1);
    ASSERT_EQ(States(), ".F..");
    QTest::keyClick(&view_, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(States(), ".F..");
    EXPECT_EQ(Shown(), ".F..");
    QTest::keyClick(&view_, Qt::Key_Return);
    QTest::keyClick(&view_, Qt::Key_Enter);
    EXPECT_EQ(States(), ".F..");
    QTest::mouseDClick(view_.viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(10, view_.RowRect(2).center().y()));
    EXPECT_TRUE(view_.findChildren<QLineEdit*>().isEmpty());
    EXPECT_EQ(States(), "..F.");
    EXPECT_EQ(Lines(), "x1x2x3x4");
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(RenumViewTest, CommandsGiveTheirResultsAndShowThem) {
    enum class Command { Up, Down, Delete };
    const struct {
        Command command;
        const char* selected;
        const char* lines;
        const char* selectedAfter;
        bool modified;
    } cases[] = {
        {Command::Up, "C", "ACBDE", "C", true},
        {Command::Up, "BC", "BCADE", "BC", true},
        {Command::Up, "BD", "BADCE", "BD", true},
        {Command::Up, "A", "ABCDE", "A", false},
        {Command::Up, "AB", "BACDE", "BA", true},
        {Command::Up, "ABDE", "BADEC", "BADE", true},
        {Command::Down, "C", "ABDCE", "C", true},
        {Command::Down, "CD", "ABECD", "CD", true},
        {Command::Down, "E", "ABCDE", "E", false},
        {Command::Down, "BDE", "ACBED", "BED", true},
        {Command::Delete, "BD", "ACE", "", true},
        {Command::Delete, "ABCDE", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("selected ") + c.selected);
        LoadLetters(5);
        SelectLetters(c.selected);
        const char focusedLine = c.selected[std::strlen(c.selected) - 1];
        switch (c.command) {
        case Command::Up: doc_.MoveUp(); break;
        case Command::Down: doc_.MoveDown(); break;
        case Command::Delete: DeleteLines(); break;
        }
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(SelectedLines(), c.selectedAfter);
        EXPECT_EQ(Shown(), States());
        EXPECT_EQ(doc_.IsModified(), c.modified);
        // The focus goes with its line.
        const int focusRow = doc_.GetListCtrl().GetNextItem(-1, LVNI_FOCUSED);
        if (c.command != Command::Delete) {
            ASSERT_GE(focusRow, 0);
            EXPECT_EQ(doc_.GetListCtrl().GetItemText(focusRow), std::string(1, focusedLine));
        }
        for (int row = 0; row < doc_.GetListCtrl().GetItemCount(); ++row)
            EXPECT_EQ(view_.RowText(row).toStdString(), std::string(1, c.lines[row]));
    }
}

TEST_F(RenumViewTest, MovesScrollTheLastMovedRowIntoViewAndKeepTheColumnScrolled) {
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) lines.push_back("line " + std::to_string(i));
    Load(lines);
    ClickRow(250);
    view_.verticalScrollBar()->setValue(0);
    view_.horizontalScrollBar()->setValue(500);
    ASSERT_FALSE(RowVisible(249));

    doc_.MoveUp();
    EXPECT_TRUE(RowVisible(249));
    EXPECT_EQ(view_.horizontalScrollBar()->value(), 500);
    EXPECT_EQ(doc_.GetListCtrl().GetItemText(249), "line 250");
    EXPECT_EQ(view_.FocusRow(), 249);

    view_.verticalScrollBar()->setValue(0);
    doc_.MoveDown();
    EXPECT_TRUE(RowVisible(250));
    EXPECT_EQ(doc_.GetListCtrl().GetItemText(250), "line 250");
}

TEST_F(RenumViewTest, DeleteKeepsTheRowsShownAndMarksTheDocumentModified) {
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) lines.push_back("line " + std::to_string(i));
    Load(lines);
    view_.verticalScrollBar()->setValue(100);
    ClickRow(102);
    ClickRow(104, Qt::ShiftModifier);
    const int top = view_.RowAt(1);
    ASSERT_EQ(top, 100);
    view_.horizontalScrollBar()->setValue(300);

    DeleteLines();
    EXPECT_EQ(view_.horizontalScrollBar()->value(), 300);
    EXPECT_EQ(doc_.GetListCtrl().GetItemCount(), 297);
    EXPECT_EQ(doc_.GetListCtrl().GetItemText(102), "line 105");
    EXPECT_EQ(view_.RowAt(1), top);
    EXPECT_EQ(Shown().find('s'), std::string::npos);
    EXPECT_EQ(doc_.GetListCtrl().GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_TRUE(doc_.IsModified());

    // Other lines read in start at the top left, with nothing selected or focused.
    Load(lines);
    EXPECT_EQ(view_.RowAt(1), 0);
    EXPECT_EQ(view_.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(view_.FocusRow(), -1);
    EXPECT_EQ(Shown().find_first_not_of('.'), std::string::npos);
}

TEST_F(RenumViewTest, DeleteLeavesTheFocusOnItsLineWhenThatStays) {
    LoadLetters(5);
    SelectLetters("BD");
    QTest::keyClick(&view_, Qt::Key_Down, Qt::ControlModifier);  // the focus to E alone
    ASSERT_EQ(States(), ".s.sf");
    DeleteLines();
    EXPECT_EQ(Lines(), "ACE");
    EXPECT_EQ(States(), "..f");
    EXPECT_EQ(Shown(), "..f");
}

// Typed keys: a letter goes to the next line starting with it, in either case, and
// selects it alone as a click would; the same letter again cycles; a double-byte
// character does not match the line whose second byte is the same letter in the
// other case (ヂ is 83 61, ア 83 41).
TEST_F(RenumViewTest, TypedKeysGoToTheNextLineStartingWithThem) {
    Load({"alpha", "\x83\x61 x", "Beta", "\x83\x41 y", "be", "bad"});
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(100);
    const struct {
        const char* name;
        std::vector<QString> keys;
        const char* statesAfter;  // after each key
    } cases[] = {
        {"letter, either case", {"b"}, "..F..."},
        {"same letter cycles", {"b", "b", "b", "b"}, "..F... ....F. .....F ..F..."},
        {"two letters", {"b", "a"}, "..F... .....F"},
        {"double-byte character", {"ア"}, "...F.."},
        {"no line", {"z"}, "f..s.."},  // the selection of the case before stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::keyClick(&view_, Qt::Key_Home, Qt::ControlModifier);  // the focus to the first line alone
        QTest::qWait(150);  // a new search
        std::string states;
        for (const QString& key : c.keys) {
            QTest::sendKeyEvent(QTest::Click, &view_, Qt::Key_unknown, key, Qt::NoModifier);
            states += (states.empty() ? "" : " ") + States();
        }
        EXPECT_EQ(states, c.statesAfter);
    }
    QApplication::setKeyboardInputInterval(interval);
    EXPECT_FALSE(doc_.IsModified());
}

// A blank typed in a text is part of it: "line 15" lands on its line, not on "line 2".
// Space pressed on its own still selects the focused line, beside the rest.
TEST_F(RenumViewTest, ABlankTypedInATextIsPartOfItAndSpaceAloneSelects) {
    Load({"x", "line 2", "line 15"});
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(100);
    QTest::keyClick(&view_, Qt::Key_Home);
    QTest::qWait(150);
    QTest::keyClicks(&view_, QStringLiteral("line 15"));
    EXPECT_EQ(States(), "..F");
    QTest::qWait(150);
    QTest::keyClick(&view_, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(&view_, Qt::Key_Space);
    EXPECT_EQ(States(), ".Fs");
    QApplication::setKeyboardInputInterval(interval);
}

TEST_F(RenumViewTest, ShowsCp932AndUtf8FilesDecoded) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        std::string bytes;
        CodePage codePage;
        std::vector<QString> shown;
    } files[] = {
        {"cp932.txt", "\x8A\xBF\x8E\x9A 10\r\n\xB1\xB2\xB3 20\r\n\x87\x40\x81\x20x\r\n", CodePage::Cp932,
         {QStringLiteral("漢字 10"), QStringLiteral("ｱｲｳ 20"), QStringLiteral("①\uFFFD x")}},
        {"utf8.txt", "漢字 10\r\nｱｲｳ 20\r\nbad \xFF!\r\n", CodePage::Utf8,
         {QStringLiteral("漢字 10"), QStringLiteral("ｱｲｳ 20"), QStringLiteral("bad \uFFFD!")}},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const std::string path = (dir.path() + u'/' + QString::fromLatin1(file.name)).toStdString();
        std::ofstream(path, std::ios::binary) << file.bytes;
        ASSERT_FALSE(doc_.OpenFile(path, file.codePage).has_value());
        ASSERT_EQ(doc_.GetListCtrl().GetItemCount(), int(file.shown.size()));
        for (int row = 0; row < int(file.shown.size()); ++row)
            EXPECT_EQ(view_.RowText(row), file.shown[row]) << row;
    }
    // Showing keeps the bytes that do not decode.
    EXPECT_EQ(doc_.GetListCtrl().GetItemText(2), "bad \xFF!");
}

}  // namespace
}  // namespace tavrin::test
