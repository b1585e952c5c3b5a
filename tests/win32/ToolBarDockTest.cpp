// The Windows toolbar moved with the mouse as a user moves it: dragged by a place
// between its buttons or by its floating window's caption, it docks at each edge of the
// frame, floats with a caption, wraps its buttons when reshaped, docks again on a double
// click, leaves the keyboard focus with the lines, and is found where it was left after
// a restart.
#include "tests/win32/EditorFixture.h"

#include <commctrl.h>

#include <set>

#include "win32/ToolBar.h"
#include "win32/ToolBarRegistry.h"

namespace tavrin::test {
namespace {

using testing::WindowText;

class ToolBarTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(Start({WriteFile(L"a.txt", "line 10\r\nline 20\r\nline 30\r\n").wstring()}));
    }

    CToolBar& Bar() { return Frame().ToolBar(); }
    HWND Buttons() { return Bar().GetSafeHwnd(); }

    // The frame's client area in screen pixels.
    RECT FrameClient() {
        RECT client{};
        GetClientRect(Frame().GetSafeHwnd(), &client);
        MapWindowPoints(Frame().GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
        return client;
    }

    // A point of the toolbar past its last button, in screen pixels.
    POINT FreePlace() {
        const int count = static_cast<int>(SendMessageW(Buttons(), TB_BUTTONCOUNT, 0, 0));
        RECT last{}, client{};
        SendMessageW(Buttons(), TB_GETITEMRECT, count - 1, reinterpret_cast<LPARAM>(&last));
        GetClientRect(Buttons(), &client);
        POINT point = last.right + 4 < client.right ? POINT{last.right + 4, (last.top + last.bottom) / 2}
                                                    : POINT{(last.left + last.right) / 2, last.bottom + 4};
        ClientToScreen(Buttons(), &point);
        return point;
    }

    // The mouse in window's client pixels, as the system sends it while window has it.
    static LPARAM At(HWND window, POINT screen) {
        ScreenToClient(window, &screen);
        return MAKELPARAM(screen.x, screen.y);
    }

    // Pressed at a place between the buttons, moved to to and let go there.
    void DragButtonsTo(POINT to) {
        HWND buttons = Buttons();
        SendMessageW(buttons, WM_LBUTTONDOWN, MK_LBUTTON, At(buttons, FreePlace()));
        SendMessageW(buttons, WM_MOUSEMOVE, MK_LBUTTON, At(buttons, to));
        SendMessageW(buttons, WM_LBUTTONUP, 0, At(buttons, to));
        Pump();
    }

    // Pressed on the floating window's caption, moved to to and let go there.
    void DragCaptionTo(POINT to) {
        HWND window = Bar().FloatWindow();
        RECT rect{};
        GetWindowRect(window, &rect);
        const POINT caption{rect.left + 30, rect.top + GetSystemMetrics(SM_CYSMCAPTION) / 2 + 2};
        ASSERT_EQ(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
        SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(caption.x, caption.y));
        SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, At(window, to));
        SendMessageW(window, WM_LBUTTONUP, 0, At(window, to));
        Pump();
    }

    // The number of distinct rows and columns the buttons stand in.
    std::pair<std::size_t, std::size_t> RowsAndColumns() {
        std::set<LONG> tops, lefts;
        const int count = static_cast<int>(SendMessageW(Buttons(), TB_BUTTONCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            TBBUTTON button{};
            SendMessageW(Buttons(), TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
            if ((button.fsStyle & BTNS_SEP) != 0) continue;
            RECT rect{};
            SendMessageW(Buttons(), TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&rect));
            tops.insert(rect.top);
            lefts.insert(rect.left);
        }
        return {tops.size(), lefts.size()};
    }

    RECT ScreenRect(HWND window) {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect;
    }
};

TEST_F(ToolBarTest, DocksAtEachEdgeWhereItIsDropped) {
    struct Case {
        DockEdge side;
        const char* name;
    };
    for (const Case& c : {Case{DockEdge::Left, "left"}, Case{DockEdge::Bottom, "bottom"},
                          Case{DockEdge::Right, "right"}, Case{DockEdge::Top, "top"}}) {
        SCOPED_TRACE(c.name);
        const RECT client = FrameClient();
        const POINT middle{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
        const POINT edge = c.side == DockEdge::Left     ? POINT{client.left + 2, middle.y}
                           : c.side == DockEdge::Right  ? POINT{client.right - 2, middle.y}
                           : c.side == DockEdge::Top    ? POINT{middle.x, client.top + 2}
                                                        : POINT{middle.x, client.bottom - 2};
        DragButtonsTo(edge);
        ASSERT_EQ(GetParent(Buttons()), Frame().GetSafeHwnd());
        EXPECT_EQ(Bar().Side(), c.side);
        EXPECT_EQ(GetFocus(), View().GetSafeHwnd());

        // Along that edge of the frame, the lines beside it; a column at the sides, a row else.
        const RECT bar = ScreenRect(Buttons()), view = ScreenRect(View().GetSafeHwnd());
        const RECT status = ScreenRect(StatusBarWindow());
        switch (c.side) {
        case DockEdge::Left: EXPECT_EQ(bar.left, client.left); EXPECT_EQ(view.left, bar.right); break;
        case DockEdge::Right: EXPECT_EQ(bar.right, client.right); EXPECT_EQ(view.right, bar.left); break;
        case DockEdge::Top: EXPECT_EQ(bar.top, client.top); EXPECT_EQ(view.top, bar.bottom); break;
        case DockEdge::Bottom: EXPECT_EQ(bar.bottom, status.top); EXPECT_EQ(view.bottom, bar.top); break;
        }
        const auto [rows, columns] = RowsAndColumns();
        const bool side = c.side == DockEdge::Left || c.side == DockEdge::Right;
        EXPECT_EQ(side ? columns : rows, 1u);
        EXPECT_EQ(side ? rows : columns, 7u);
    }
}

TEST_F(ToolBarTest, FloatsWithACaptionWrapsWhenReshapedAndDocksAgain) {
    // Dropped in the middle of the lines, it floats there, the lines keeping the keys.
    const RECT client = FrameClient();
    const POINT middle{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    DragButtonsTo(middle);
    HWND window = Bar().FloatWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetParent(Buttons()), window);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(WindowText(window), L"ﾂｰﾙ ﾊﾞｰ");
    EXPECT_EQ(GetFocus(), View().GetSafeHwnd());
    Key(VK_DOWN);
    EXPECT_EQ(Selected(), (std::vector<int>{0}));
    EXPECT_EQ(RowsAndColumns(), (std::pair<std::size_t, std::size_t>{1, 7}));

    // Reshaped to three buttons' width, the buttons wrap into rows within it.
    const auto button = static_cast<DWORD>(SendMessageW(Buttons(), TB_GETBUTTONSIZE, 0, 0));
    RECT frame{0, 0, 3 * LOWORD(button) + 4, 4 * HIWORD(button)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    EXPECT_GE(RowsAndColumns().first, 3u);
    RECT inside{};
    GetClientRect(window, &inside);
    for (int i = 0; i < static_cast<int>(SendMessageW(Buttons(), TB_BUTTONCOUNT, 0, 0)); ++i) {
        RECT rect{};
        SendMessageW(Buttons(), TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&rect));
        EXPECT_LE(rect.right, inside.right) << "button " << i << " beyond the reshaped window";
    }

    // Carried by its caption to the right edge, it docks there.
    DragCaptionTo({client.right - 2, middle.y});
    EXPECT_EQ(Bar().FloatWindow(), nullptr);
    EXPECT_EQ(Bar().Side(), DockEdge::Right);
    EXPECT_EQ(GetFocus(), View().GetSafeHwnd());

    // Floated again, a double click on the caption docks it where it docked last.
    DragButtonsTo(middle);
    ASSERT_NE(Bar().FloatWindow(), nullptr);
    const POINT carried{middle.x + 40, middle.y + 20};
    DragCaptionTo(carried);
    ASSERT_NE(Bar().FloatWindow(), nullptr) << "carried within the frame, it stays afloat";
    const RECT moved = ScreenRect(Bar().FloatWindow());
    EXPECT_TRUE(PtInRect(&moved, carried)) << "not under the pointer";
    SendMessageW(Bar().FloatWindow(), WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    EXPECT_EQ(Bar().FloatWindow(), nullptr);
    EXPECT_EQ(GetParent(Buttons()), Frame().GetSafeHwnd());
    EXPECT_EQ(Bar().Side(), DockEdge::Right);
    EXPECT_EQ(GetFocus(), View().GetSafeHwnd());
}

TEST_F(ToolBarTest, IsFoundWhereItWasLeft) {
    const RECT client = FrameClient();
    DragButtonsTo({client.left + 2, (client.top + client.bottom) / 2});
    const std::filesystem::path file = dir_ / L"a.txt";
    Stop();
    ASSERT_TRUE(Start({file.wstring()}));
    EXPECT_EQ(Bar().Side(), DockEdge::Left);
    EXPECT_EQ(Bar().FloatWindow(), nullptr);

    // Floating, reshaped: the same rectangle, and where it docked before.
    DragButtonsTo({(client.left + client.right) / 2, (client.top + client.bottom) / 2});
    ASSERT_NE(Bar().FloatWindow(), nullptr);
    const RECT floated = ScreenRect(Bar().FloatWindow());
    Stop();
    ASSERT_TRUE(Start({file.wstring()}));
    ASSERT_NE(Bar().FloatWindow(), nullptr);
    const RECT restored = ScreenRect(Bar().FloatWindow());
    EXPECT_TRUE(EqualRect(&floated, &restored)) << "moved or reshaped";
    EXPECT_TRUE(IsWindowVisible(Bar().FloatWindow()));
    EXPECT_EQ(Bar().Side(), DockEdge::Left);
    EXPECT_EQ(GetFocus(), View().GetSafeHwnd());
}

// Real clicks, through the system's input queue, at point.
void ClickAt(POINT point, int times) {
    SetCursorPos(point.x, point.y);
    for (int i = 0; i < times; ++i) {
        INPUT input[2] = {};
        input[0].type = input[1].type = INPUT_MOUSE;
        input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, input, sizeof(INPUT));
    }
}

TEST_F(ToolBarTest, ClicksOnTheFloatingCaptionLeaveTheFrameActiveAndTwoDockIt) {
    const RECT client = FrameClient();
    DragButtonsTo({(client.left + client.right) / 2, (client.top + client.bottom) / 2});
    HWND window = Bar().FloatWindow();
    ASSERT_NE(window, nullptr);
    const RECT rect = ScreenRect(window);
    const POINT caption{rect.left + 30, rect.top + GetSystemMetrics(SM_CYSMCAPTION) / 2 + 2};
    ClickAt(caption, 1);
    Pump();
    EXPECT_EQ(GetActiveWindow(), Frame().GetSafeHwnd());
    EXPECT_EQ(GetFocus(), View().GetSafeHwnd());
    ASSERT_EQ(Bar().FloatWindow(), window);
    const POINT away{caption.x + 5, caption.y};
    EXPECT_EQ(GetAncestor(WindowFromPoint(away), GA_ROOT), window) << "gone under the frame";

    Sleep(GetDoubleClickTime() + 50);
    ClickAt(caption, 2);
    Pump();
    EXPECT_EQ(Bar().FloatWindow(), nullptr);
    EXPECT_EQ(GetParent(Buttons()), Frame().GetSafeHwnd());
    EXPECT_EQ(GetFocus(), View().GetSafeHwnd());
}

}  // namespace
}  // namespace tavrin::test
