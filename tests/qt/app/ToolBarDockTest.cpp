// The Qt toolbar moved with the mouse as a user moves it: dragged by its handle or by
// its floating window's caption, it docks at each edge of the frame, floats in a window
// with a caption whose buttons wrap when it is reshaped, docks again on a double click,
// leaves the keyboard focus with the lines, and is found where it was left after a
// restart.
#include "tests/qt/app/EditorFixture.h"

#include <QEnterEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QSizeGrip>
#include <QToolButton>

#include <set>

#include "qt/app/FloatingToolBar.h"
#include "qt/app/ToolBarDocking.h"

namespace tavrin::test {
namespace {

class ToolBarDockTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(Start({WriteFile(QStringLiteral("lines.txt"), "a 1\r\nb 2\r\nc 3\r\n")}));
    }

    // Presses the left button on widget at from, moves the pointer in steps to the
    // screen point to, releases it there: the widget may move under the pointer.
    static void DragTo(QWidget* widget, QPoint from, QPoint to) {
        const QPoint start = widget->mapToGlobal(from);
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step) {
            const QPoint global = start + (to - start) * step / 10;
            QMouseEvent move(QEvent::MouseMove, widget->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
            QTest::qWait(10);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, widget->mapFromGlobal(to), to, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
        QApplication::processEvents();
    }
    // A point near the middle of an edge of the frame's client area (below the menu bar,
    // above the status bar), on the screen.
    QPoint EdgeOfFrame(Qt::ToolBarArea area) const {
        const QRect client(Frame()->mapToGlobal(QPoint(0, Frame()->menuBar()->height())),
                           Frame()->mapToGlobal(QPoint(Frame()->width() - 1, Frame()->StatusBar()->y() - 1)));
        switch (area) {
        case Qt::LeftToolBarArea: return {client.left() + 1, client.center().y()};
        case Qt::RightToolBarArea: return {client.right() - 1, client.center().y()};
        case Qt::BottomToolBarArea: return {client.center().x(), client.bottom() - 1};
        default: return {client.center().x(), client.top() + 1};
        }
    }
    static bool Eventually(const std::function<bool()>& condition) {
        for (int i = 0; i < 50 && !condition(); ++i) QTest::qWait(20);
        return condition();
    }
    ToolBarDocking* Docking() const { return Frame()->Docking(); }
    // Dragged by its handle into the middle of the lines: it floats there.
    FloatingToolBar* FloatIt() {
        const QPoint middle = Frame()->centralWidget()->mapToGlobal(Frame()->centralWidget()->rect().center());
        DragTo(ToolBar(), Handle(), middle);
        Eventually([this] { return Docking()->Floating() != nullptr; });
        return Docking()->Floating();
    }
    // The number of rows the floating window's buttons stand in.
    static std::size_t Rows(FloatingToolBar* window) {
        std::set<int> tops;
        for (QToolButton* button : window->findChildren<QToolButton*>()) tops.insert(button->y());
        return tops.size();
    }
    QPoint Handle() const { return ToolBar()->orientation() == Qt::Horizontal ? QPoint(4, ToolBar()->height() / 2) : QPoint(ToolBar()->width() / 2, 4); }
};

TEST_F(ToolBarDockTest, DocksAtEachEdgeWhereItIsDropped) {
    for (const Qt::ToolBarArea area :
         {Qt::LeftToolBarArea, Qt::BottomToolBarArea, Qt::RightToolBarArea, Qt::TopToolBarArea}) {
        SCOPED_TRACE(area);
        DragTo(ToolBar(), Handle(), EdgeOfFrame(area));
        // Qt lets a docking toolbar glide into its place.
        EXPECT_TRUE(Eventually([this] { return !ToolBar()->isFloating(); }));
        EXPECT_EQ(Frame()->toolBarArea(ToolBar()), area);
        EXPECT_EQ(ToolBar()->orientation(),
                  area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea ? Qt::Vertical : Qt::Horizontal);
        EXPECT_EQ(QApplication::focusWidget(), View());
    }
}

TEST_F(ToolBarDockTest, FloatsWithACaptionWrapsWhenReshapedAndDocksAgain) {
    FloatingToolBar* window = FloatIt();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(ToolBar()->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ﾂｰﾙ ﾊﾞｰ"));
    EXPECT_EQ(QApplication::focusWidget(), View());
    // Its buttons are the toolbar's commands, in a row.
    QList<QToolButton*> buttons = window->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 7);
    EXPECT_EQ(buttons[5]->defaultAction(), Frame()->Command(ID_EDIT_RENUMBER));
    EXPECT_EQ(Rows(window), 1u);
    // Pointed at, a button's prompt shows in the frame's status bar. (The offscreen
    // platform tells no window that the pointer entered it: the button is told here.)
    QEnterEvent enter(QPointF(5, 5), buttons[5]->mapToGlobal(QPointF(5, 5)), buttons[5]->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(buttons[5], &enter);
    EXPECT_TRUE(Eventually([this] {
        return Frame()->StatusBar()->currentMessage() == QStringLiteral("番号を振り直す(Ctrl+R)");
    })) << Frame()->StatusBar()->currentMessage().toStdString();

    // Its corner's grip drawn down and in to three buttons' width: the buttons wrap into
    // rows within it.
    QSizeGrip* grip = window->findChild<QSizeGrip*>();
    ASSERT_NE(grip, nullptr);
    const QPoint corner = grip->mapToGlobal(grip->rect().center());
    DragTo(grip, grip->rect().center(), corner + QPoint(3 * buttons[0]->width() - window->width(), 150));
    QTest::qWait(10);
    EXPECT_GE(Rows(window), 3u);
    for (QToolButton* button : buttons) {
        EXPECT_LE(button->mapTo(window, QPoint(button->width(), 0)).x(), window->width());
        EXPECT_LE(button->mapTo(window, QPoint(0, button->height())).y(), window->height());
    }

    // Carried by its caption to the right edge, it docks there as a column.
    DragTo(window->Caption(), QPoint(10, 5), EdgeOfFrame(Qt::RightToolBarArea));
    EXPECT_EQ(Docking()->Floating(), nullptr);
    EXPECT_EQ(Frame()->toolBarArea(ToolBar()), Qt::RightToolBarArea);
    EXPECT_TRUE(ToolBar()->isVisible());
    EXPECT_EQ(ToolBar()->orientation(), Qt::Vertical);
    EXPECT_EQ(QApplication::focusWidget(), View());

    // Floated again and carried within the frame it stays afloat; a double click on the
    // caption docks it where it docked last.
    window = FloatIt();
    ASSERT_NE(window, nullptr);
    const QPoint carried = EdgeOfFrame(Qt::TopToolBarArea) + QPoint(0, 100);
    DragTo(window->Caption(), QPoint(10, 5), carried);
    ASSERT_EQ(Docking()->Floating(), window);
    EXPECT_TRUE(window->geometry().contains(carried));
    QTest::mouseDClick(window->Caption(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(Docking()->Floating(), nullptr);
    EXPECT_EQ(Frame()->toolBarArea(ToolBar()), Qt::RightToolBarArea);
    EXPECT_TRUE(ToolBar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), View());
}

TEST_F(ToolBarDockTest, ViewMenuHidesAndShowsItAfloat) {
    FloatingToolBar* window = FloatIt();
    ASSERT_NE(window, nullptr);
    QAction* toggle = Frame()->Command(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(toggle->isChecked());
    // Hidden it docks hidden, and shows where it docked.
    QTest::mouseDClick(window->Caption(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_FALSE(ToolBar()->isVisible());
    toggle->trigger();
    EXPECT_TRUE(ToolBar()->isVisible());
    EXPECT_EQ(Frame()->toolBarArea(ToolBar()), Qt::TopToolBarArea);
}

TEST_F(ToolBarDockTest, IsFoundWhereItWasLeft) {
    DragTo(ToolBar(), Handle(), EdgeOfFrame(Qt::LeftToolBarArea));
    ASSERT_TRUE(Eventually([this] { return Frame()->toolBarArea(ToolBar()) == Qt::LeftToolBarArea; }));
    Restart();
    EXPECT_EQ(Frame()->toolBarArea(ToolBar()), Qt::LeftToolBarArea);
    EXPECT_EQ(Docking()->Floating(), nullptr);

    // Floating and reshaped: the same place and shape, and where it docked before.
    FloatingToolBar* window = FloatIt();
    ASSERT_NE(window, nullptr);
    window->resize(window->width() / 2, window->height());
    QTest::qWait(10);
    DragTo(window->Caption(), QPoint(10, 5), window->Caption()->mapToGlobal(QPoint(30, 25)));
    const QRect floated = window->geometry();
    Restart();
    ASSERT_NE(Docking()->Floating(), nullptr);
    EXPECT_EQ(Docking()->Floating()->geometry(), floated);
    EXPECT_EQ(Docking()->Edge(), DockEdge::Left);
    EXPECT_EQ(QApplication::focusWidget(), View());
}

}  // namespace
}  // namespace tavrin::test
