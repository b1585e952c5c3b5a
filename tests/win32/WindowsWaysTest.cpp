// What a Windows user expects of the editor beyond its commands: Alt+Backspace undoes
// and leaves the menu bar alone, the file dialogs' filter reads as Windows writes it,
// the About box's text is a group of its own, and the wheel adds up partial steps.
#include "tests/win32/EditorFixture.h"

#include <dlgs.h>

#include <vector>

#include "res/resource.h"

namespace tavrin::test {
namespace {

// Whether the menu bar was in menu mode when the timer fired; it is left at once.
bool inMenuMode = false;
void CALLBACK NoteMenuMode(HWND, UINT, UINT_PTR timer, DWORD) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE)) {
        inMenuMode = true;
        EndMenu();
    }
    KillTimer(nullptr, timer);
}

INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Keys as the keyboard gives them, through the system's input queue; then whether the
// menu bar went into menu mode, over the next 300 ms.
bool EntersMenuMode(testing::EditorDriver& editor, std::vector<INPUT> keys) {
    EXPECT_EQ(SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT)), keys.size());
    inMenuMode = false;
    SetTimer(nullptr, 0, 100, NoteMenuMode);
    for (int i = 0; i < 30; ++i) {
        editor.Pump();
        Sleep(10);
    }
    return inMenuMode;
}

TEST_F(EditorTest, AltBackspaceUndoesAndLeavesNoMenuMode) {
    ASSERT_TRUE(Start({WriteFile(L"a.txt", "a 1\r\nb 2\r\n").wstring()}));
    SetForegroundWindow(Frame().GetSafeHwnd());
    SetFocus(View().GetSafeHwnd());
    Click(0);
    const struct {
        const char* name;
        std::vector<INPUT> keys;
    } orders[] = {
        {"Backspace released first",
         {KeyInput(VK_MENU, false), KeyInput(VK_BACK, false), KeyInput(VK_BACK, true), KeyInput(VK_MENU, true)}},
        {"Alt released first",
         {KeyInput(VK_MENU, false), KeyInput(VK_BACK, false), KeyInput(VK_MENU, true), KeyInput(VK_BACK, true)}},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        Key('D', true);
        ASSERT_EQ(Lines(), (std::vector<std::string>{"b 2", "a 1"}));
        EXPECT_FALSE(EntersMenuMode(*this, order.keys));
        EXPECT_EQ(Lines(), (std::vector<std::string>{"a 1", "b 2"})) << "undone";
        EXPECT_EQ(GetFocus(), View().GetSafeHwnd());
    }
    // Alt alone still opens the menu bar, as on Windows.
    EXPECT_TRUE(EntersMenuMode(*this, {KeyInput(VK_MENU, false), KeyInput(VK_MENU, true)}));
}

TEST_F(EditorTest, FileDialogsFilterEveryFileAsWindowsWritesIt) {
    ASSERT_TRUE(Start());
    for (const UINT command : {ID_FILE_OPEN, ID_FILE_SAVE_AS}) {
        SCOPED_TRACE(command);
        std::wstring filter;
        WhenModal([&](HWND dialog) {
            filter = testing::WindowText(GetDlgItem(dialog, cmb1));
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        Command(command);
        ASSERT_TRUE(Answered());
        EXPECT_EQ(filter, L"すべてのファイル (*.*)");
    }
}

TEST_F(EditorTest, AboutTextIsAGroupOfItsOwn) {
    ASSERT_TRUE(Start());
    LONG style = 0;
    WhenModal([&](HWND dialog) {
        style = GetWindowLongW(FindWindowExW(dialog, nullptr, L"Static", nullptr), GWL_STYLE);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    Command(ID_APP_ABOUT);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(style, 0x50020081);  // WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER | SS_NOPREFIX
}

TEST_F(EditorTest, PartsOfAWheelNotchAddUp) {
    std::string bytes;
    for (int i = 0; i < 200; ++i) bytes += "line " + std::to_string(i) + "\r\n";
    ASSERT_TRUE(Start({WriteFile(L"a.txt", bytes).wstring()}));
    HWND view = View().GetSafeHwnd();
    const auto wheel = [&](int delta) {
        SendMessageW(view, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
        return View().TopRow();
    };
    EXPECT_EQ(wheel(-WHEEL_DELTA), 3) << "a notch down: three rows";
    EXPECT_EQ(wheel(-WHEEL_DELTA / 4), 3) << "a quarter of a notch: less than a row";
    EXPECT_EQ(wheel(-WHEEL_DELTA / 4), 4) << "a half: a row and a half";
    EXPECT_EQ(wheel(-WHEEL_DELTA / 2), 6) << "a whole notch in parts: three rows";
    EXPECT_EQ(wheel(WHEEL_DELTA / 6), 6) << "back, half a row";
    EXPECT_EQ(wheel(WHEEL_DELTA / 6), 5);
    EXPECT_EQ(wheel(WHEEL_DELTA), 2);
}

}  // namespace
}  // namespace tavrin::test
