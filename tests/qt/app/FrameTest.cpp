// The main frame as built from the resources: menus, keys, toolbar, status bar, the
// View toggles and the About box.
#include "tests/qt/app/EditorFixture.h"

#include <QAction>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSet>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include "qt/app/FloatingToolBar.h"
#include "qt/app/ToolBarDocking.h"

namespace tavrin::test {
namespace {

const QByteArray kLines = "a 1\r\nb 2\r\nc 3\r\nd 4\r\n";

class FrameTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(Start({WriteFile(QStringLiteral("lines.txt"), kLines)}));
    }
    QString StatusText() const { return Frame()->StatusBar()->currentMessage(); }
    QToolButton* ToolbarButton(int command) const {
        return qobject_cast<QToolButton*>(ToolBar()->widgetForAction(Frame()->Command(command)));
    }
    QMenu* Popup(int index) const { return Frame()->menuBar()->actions().at(index)->menu(); }
    // Presses the left button at from, moves the pointer to to in steps, releases it.
    static void Drag(QWidget* widget, QPoint from, QPoint to) {
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step) {
            const QPoint at = from + (to - from) * step / 10;
            QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        }
        QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
    }
    // Waits a little for something that follows events the platform sends later.
    static bool Eventually(const std::function<bool()>& condition) {
        for (int i = 0; i < 50 && !condition(); ++i) QTest::qWait(20);
        return condition();
    }
};

TEST_F(FrameTest, MenuBarHasTheFourPopupsAndTheirItems) {
    const QStringList titles = {"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)", "ﾍﾙﾌﾟ(&H)"};
    ASSERT_EQ(Frame()->menuBar()->actions().size(), titles.size());
    for (int i = 0; i < titles.size(); ++i) EXPECT_EQ(Frame()->menuBar()->actions()[i]->text(), titles[i]);
    QStringList edit;
    for (QAction* action : Popup(1)->actions()) edit << action->text();
    EXPECT_EQ(edit, (QStringList{"上げる(&U)\tCtrl+U", "下げる(&D)\tCtrl+D", "削除(&L)\tDel",
                                 "番号を振り直す(&R)\tCtrl+R", "", "一致する行を選択(&F)...\tCtrl+F",
                                 "指定行へ移動(&G)...\tCtrl+G", "", "元に戻す(&Z)\tCtrl+Z", "やり直し(&Y)\tCtrl+Y"}));
    EXPECT_EQ(Frame()->Command(ID_FILE_SAVE_AS)->text(), QStringLiteral("名前を付けて保存(&A)...\tCtrl+A"));
    for (QAction* action : Frame()->findChildren<QAction*>())
        if (!action->menu() && !action->isSeparator() && action->isVisible()) {
            SCOPED_TRACE(action->text().toStdString());
            // Undo and Redo are greyed while there is nothing to undo or redo.
            const bool greyed = action->text() == QStringLiteral("最新のﾌｧｲﾙ") ||
                                action == Frame()->Command(ID_EDIT_UNDO) || action == Frame()->Command(ID_EDIT_REDO);
            EXPECT_EQ(action->isEnabled(), !greyed);
        }
    EXPECT_EQ(Frame()->Command(ID_FILE_NEW), nullptr);
}

TEST_F(FrameTest, ExactlyTheAcceleratorsAreKeys) {
    QSet<QString> keys;
    int count = 0;
    for (QAction* action : Frame()->findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts()) {
            keys << key.toString();
            ++count;
        }
    EXPECT_TRUE(Frame()->findChildren<QShortcut*>().isEmpty());
    EXPECT_EQ(count, 12);
    EXPECT_EQ(keys, (QSet<QString>{"Ctrl+D", "Ctrl+F", "Ctrl+G", "Ctrl+O", "Ctrl+R", "Ctrl+S", "Ctrl+U", "Alt+Backspace", "Del",
                                   "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z"}));
    EXPECT_TRUE(Frame()->Command(ID_FILE_SAVE_AS)->shortcuts().isEmpty());
}

TEST_F(FrameTest, KeysThatAreNoAcceleratorsDoNothing) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
    } const cases[] = {
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
        {"Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier},
        {"Shift+Del", Qt::Key_Delete, Qt::ShiftModifier},
        {"Ctrl+Del", Qt::Key_Delete, Qt::ControlModifier},
        {"Ctrl+Shift+U", Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+Shift+D", Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier},
    };
    SelectLines(1, 2);
    const QStringList lines = Lines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNoModal();
        Key(c.key, c.modifiers);
        QTest::qWait(30);
        ModalDriver::Instance().Clear();
        EXPECT_EQ(Lines(), lines);
        EXPECT_EQ(SelectedLines(), (QList<int>{1, 2}));
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_TRUE(Frame()->isVisible());
    }
}

TEST_F(FrameTest, ToolbarHasSevenButtonsWithImagesAndTooltips) {
    const QList<int> expected = {ID_FILE_OPEN,     ID_FILE_SAVE,        0, ID_EDIT_MOVEUP, ID_EDIT_MOVEDOWN,
                                 ID_EDIT_DELETELINES, ID_EDIT_RENUMBER, 0, ID_APP_EXIT};
    const QList<QAction*> actions = ToolBar()->actions();
    ASSERT_EQ(actions.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        if (expected[i] == 0) {
            EXPECT_TRUE(actions[i]->isSeparator());
            continue;
        }
        EXPECT_EQ(actions[i], Frame()->Command(expected[i]));
        EXPECT_FALSE(actions[i]->icon().isNull());
    }
    EXPECT_EQ(Frame()->Command(ID_EDIT_RENUMBER)->toolTip(), QStringLiteral("番号を振り直す(Ctrl+R)"));
    EXPECT_EQ(Frame()->Command(ID_FILE_OPEN)->toolTip(), QStringLiteral("開く(Ctrl+O)"));
    EXPECT_EQ(Frame()->Command(ID_APP_EXIT)->toolTip(), QStringLiteral("終了"));
    EXPECT_EQ(Frame()->toolBarArea(ToolBar()), Qt::TopToolBarArea);
    EXPECT_TRUE(ToolBar()->isMovable());
    EXPECT_TRUE(ToolBar()->isFloatable());
    EXPECT_EQ(ToolBar()->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_FALSE(Frame()->windowIcon().isNull());
}

TEST_F(FrameTest, StatusBarShowsThePromptOfWhatIsPointedAtAndReadyOtherwise) {
    EXPECT_EQ(StatusText(), QStringLiteral("ﾚﾃﾞｨ"));
    QToolButton* renumber = ToolbarButton(ID_EDIT_RENUMBER);
    QTest::mouseMove(renumber);
    EXPECT_TRUE(Eventually([&] { return StatusText() == QStringLiteral("番号を振り直す(Ctrl+R)"); }))
        << StatusText().toStdString();
    QHelpEvent help(QEvent::ToolTip, renumber->rect().center(), renumber->mapToGlobal(renumber->rect().center()));
    QApplication::sendEvent(renumber, &help);
    EXPECT_TRUE(Eventually([] { return QToolTip::text() == QStringLiteral("番号を振り直す(Ctrl+R)"); }))
        << QToolTip::text().toStdString();
    QTest::mouseMove(View());
    EXPECT_TRUE(Eventually([&] { return StatusText() == QStringLiteral("ﾚﾃﾞｨ"); })) << StatusText().toStdString();
}

// The pane at the right tells the selected lines and all lines, as they change.
TEST_F(FrameTest, StatusBarCountsTheSelectedAndAllLines) {
    // The one label of the status bar.
    QLabel* pane = Frame()->StatusBar()->findChild<QLabel*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->text(), QStringLiteral("0 / 4 行"));
    SelectLines(1, 2);
    EXPECT_EQ(pane->text(), QStringLiteral("2 / 4 行"));
    Key(Qt::Key_Delete);
    EXPECT_EQ(Lines(), (QStringList{"a 1", "d 4"}));
    EXPECT_EQ(pane->text(), QStringLiteral("0 / 2 行"));

    QByteArray many;
    for (int i = 0; i < 1234; ++i) many += "line\r\n";
    ASSERT_FALSE(Doc().OpenFile(WriteFile(QStringLiteral("many.txt"), many).toStdString(), CodePage::Cp932));
    EXPECT_EQ(pane->text(), QStringLiteral("0 / 1,234 行"));
    Key(Qt::Key_Home);
    Key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(pane->text(), QStringLiteral("1,234 / 1,234 行"));
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(pane->text(), QStringLiteral("1,233 / 1,234 行"));
}

TEST_F(FrameTest, HighlightingMenuItemsShowsTheirPrompts) {
    struct Case {
        int popup;
        int command;
        const char* prompt;
    } const cases[] = {
        {3, ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示"},
        {0, ID_FILE_SAVE_AS, "作業中のﾌｧｲﾙに名前を付けて保存(Ctrl+A)"},
        {2, ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰの表示/非表示"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        QMenu* menu = Popup(c.popup);
        Frame()->menuBar()->setActiveAction(menu->menuAction());
        ASSERT_TRUE(Eventually([menu] { return menu->isVisible(); }));
        menu->setActiveAction(Frame()->Command(c.command));
        EXPECT_TRUE(Eventually([&] { return StatusText() == QString::fromUtf8(c.prompt); }))
            << StatusText().toStdString();
        menu->close();
        Frame()->menuBar()->setActiveAction(nullptr);
        EXPECT_TRUE(Eventually([&] { return StatusText() == QStringLiteral("ﾚﾃﾞｨ"); }));
    }
}

// A greyed item shows its prompt when the pointer is on it, as the others do.
TEST_F(FrameTest, PointingAtAGreyedItemShowsItsPrompt) {
    QMenu* edit = Popup(1);
    QAction* redo = Frame()->Command(ID_EDIT_REDO);
    ASSERT_FALSE(redo->isEnabled());
    Frame()->menuBar()->setActiveAction(edit->menuAction());
    ASSERT_TRUE(Eventually([edit] { return edit->isVisible(); }));
    QTest::mouseMove(edit, edit->actionGeometry(redo).center());
    EXPECT_TRUE(Eventually([&] { return StatusText() == QStringLiteral("直前に行った動作を繰り返す"); }))
        << StatusText().toStdString();
    // Choosing it still does nothing.
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(redo).center());
    EXPECT_FALSE(Doc().IsModified());
    edit->close();
    Frame()->menuBar()->setActiveAction(nullptr);
}

TEST_F(FrameTest, ViewMenuTogglesTheBarsAndTheirCheckMarks) {
    struct Case {
        const char* name;
        int command;
        int mnemonic;
        QWidget* (*bar)(CMainFrame*);
    } const cases[] = {
        {"toolbar", ID_VIEW_TOOLBAR, Qt::Key_T, [](CMainFrame* f) -> QWidget* { return f->findChild<QToolBar*>(); }},
        {"status bar", ID_VIEW_STATUS_BAR, Qt::Key_S, [](CMainFrame* f) -> QWidget* { return f->StatusBar(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* toggle = Frame()->Command(c.command);
        QWidget* bar = c.bar(Frame());
        EXPECT_TRUE(bar->isVisible());
        EXPECT_TRUE(toggle->isChecked());
        for (bool visible : {false, true}) {
            // Alt+V opens the View menu; the item's mnemonic chooses it.
            Key(Qt::Key_V, Qt::AltModifier);
            ASSERT_TRUE(Eventually([this] { return Popup(2)->isVisible(); }));
            QTest::keyClick(Popup(2), static_cast<Qt::Key>(c.mnemonic));
            EXPECT_TRUE(Eventually([&] { return bar->isVisible() == visible; }));
            EXPECT_EQ(toggle->isChecked(), visible);
        }
    }
    EXPECT_EQ(Frame()->toolBarArea(ToolBar()), Qt::TopToolBarArea);
}

TEST_F(FrameTest, NextStartShowsBothBarsAndTheToolbarWhereItWasLeft) {
    Drag(ToolBar(), QPoint(5, ToolBar()->height() / 2), QPoint(5, 250));
    ASSERT_TRUE(Eventually([this] { return Frame()->Docking()->Floating() != nullptr; }));
    Frame()->Command(ID_VIEW_TOOLBAR)->trigger();
    Frame()->Command(ID_VIEW_STATUS_BAR)->trigger();
    ASSERT_FALSE(Frame()->StatusBar()->isVisible());
    Restart();
    ASSERT_NE(Frame()->Docking()->Floating(), nullptr);
    EXPECT_TRUE(Frame()->Docking()->Floating()->isVisible());
    EXPECT_TRUE(Frame()->Command(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(Frame()->StatusBar()->isVisible());
    EXPECT_TRUE(Frame()->Command(ID_VIEW_STATUS_BAR)->isChecked());
}

TEST_F(FrameTest, AboutOpensTheModalAboutBoxAndChangesNothing) {
    SelectLines(1, 1);
    bool shown = false;
    WhenModal<QDialog>([&shown](QDialog* dialog) {
        shown = true;
        EXPECT_TRUE(dialog->isModal());
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    Frame()->Command(ID_APP_ABOUT)->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(SelectedLines(), QList<int>{1});
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(FrameTest, QuestionButtonsReadInJapanese) {
    SelectLines(0, 0);
    Key(Qt::Key_D, Qt::ControlModifier);
    QStringList buttons;
    WhenModal<QMessageBox>([&buttons](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        box->button(QMessageBox::Cancel)->click();
    });
    Frame()->close();
    EXPECT_TRUE(buttons.contains(QStringLiteral("はい(&Y)"))) << buttons.join(',').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル"))) << buttons.join(',').toStdString();
}

}  // namespace
}  // namespace tavrin::test
