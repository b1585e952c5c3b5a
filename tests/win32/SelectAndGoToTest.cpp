// Select matching lines, Go to line and the Number dialog's step and width in the
// Windows editor, driven by keys in the real dialogs under the dialogs' own key
// handling: the file saved is the Windows batch tool's output for the same options to
// the byte; Go to line leaves one line for Delete; refusals name what is wrong.
#include "tests/win32/EditorFixture.h"

#include <algorithm>

#include "editor/FillIn.h"
#include "res/resource.h"
#include "win32/WinText.h"

namespace tavrin::test {
namespace {

using testing::MessageOf;

// Lines starting with b and others, numbers of several widths, one without digits.
const std::string kMixed = "a 1\r\nb 2\r\nbx 03\r\nc 4\r\nb no digit\r\nb 0099\r\nab 7\r\nb9\r\n";

// A key message as the dialog's loop takes it: to the control with the focus, through
// the dialog's own handling of Tab, arrows, Space and Enter.
void Feed(HWND dialog, UINT message, WPARAM key) {
    MSG msg{GetFocus(), message, key, message == WM_KEYUP ? static_cast<LPARAM>(0xC0000001) : 1, 0, {}};
    if (!IsDialogMessageW(dialog, &msg)) DispatchMessageW(&msg);
}
void Type(HWND dialog, const std::wstring& text) {
    for (const wchar_t c : text) Feed(dialog, WM_CHAR, c);
}
void Press(HWND dialog, UINT key) {
    Feed(dialog, WM_KEYDOWN, key);
    Feed(dialog, WM_KEYUP, key);
}
int FocusId(HWND dialog) {
    HWND focus = GetFocus();
    return GetParent(focus) == dialog ? GetDlgCtrlID(focus) : 0;
}

class SelectAndGoToTest : public EditorTest {
protected:
    // The Windows batch tool's output for the file at input with arguments.
    static std::string CliOutput(const std::filesystem::path& input, const std::filesystem::path& output,
                                  const std::wstring& arguments) {
        std::wstring program = L"Z:" + WidePath(TAVRIN_CLI);
        std::replace(program.begin(), program.end(), L'/', L'\\');
        std::wstring line = L"\"" + program + L"\" " + arguments + L" \"--output=" + output.wstring() + L"\" \"" +
                            input.wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        EXPECT_TRUE(CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &process));
        WaitForSingleObject(process.hProcess, 30000);
        DWORD code = 1;
        GetExitCodeProcess(process.hProcess, &code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        EXPECT_EQ(code, 0u);
        return ReadFile(output);
    }
};

TEST_F(SelectAndGoToTest, SelectMatchingThenRenumberWithAStepSavesTheBatchToolsBytes) {
    const struct {
        const char* name;
        std::wstring pattern;
        std::function<void(HWND)> number;  // the Number dialog, by keys
        std::wstring cli;
    } cases[] = {
        {"start and step", L"^b",
         [](HWND dialog) {
             Type(dialog, L"100");
             Press(dialog, VK_TAB);
             Type(dialog, L"10");
             Press(dialog, VK_RETURN);
         },
         L"--match=^b --step=10 --renumber=100"},
        {"the digits' width kept", L"[0-9]$",
         [](HWND dialog) {
             Type(dialog, L"7");
             Press(dialog, VK_TAB);
             Type(dialog, L"5");
             Press(dialog, VK_TAB);
             Press(dialog, VK_SPACE);
             Press(dialog, VK_RETURN);
         },
         L"--match=[0-9]$ --step=5 --keep-width --renumber=7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = WriteFile(L"mixed.txt", kMixed);
        ASSERT_TRUE(Start({path.wstring()}));
        WhenModal([&](HWND dialog) {
            Type(dialog, c.pattern);
            Press(dialog, VK_RETURN);
        });
        Key('F', true);
        ASSERT_TRUE(Answered());
        WhenModal(c.number);
        Key('R', true);
        ASSERT_TRUE(Answered());
        Key('S', true);
        EXPECT_EQ(Caption(), L"mixed.txt - Tavrin");
        EXPECT_NE(ReadFile(path), kMixed);
        EXPECT_EQ(ReadFile(path), CliOutput(WriteFile(L"original.txt", kMixed), dir_ / L"cli.txt", c.cli));
        Stop();
    }
}

TEST_F(SelectAndGoToTest, SelectMatchingSelectsFocusesAndCountsWithoutAnUndoStep) {
    ASSERT_TRUE(Start({WriteFile(L"mixed.txt", kMixed).wstring()}));
    Click(3);
    WhenModal([](HWND dialog) {
        Type(dialog, L"^b");
        Press(dialog, VK_RETURN);
    });
    Key('F', true);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 4, 5, 7}));
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 1);
    EXPECT_EQ(StatusText(1), L"5 / 8 行");
    EXPECT_EQ(Caption(), L"mixed.txt - Tavrin");
    EXPECT_FALSE(App().CommandEnabled(ID_EDIT_UNDO));

    // The pattern is offered again; Tab and Down choose "add them to the selection".
    Click(0);
    std::wstring offered;
    WhenModal([&](HWND dialog) {
        offered = testing::WindowText(GetDlgItem(dialog, IDC_PATTERN));
        Type(dialog, L"^c");
        Press(dialog, VK_TAB);
        Press(dialog, VK_DOWN);
        Press(dialog, VK_RETURN);
    });
    Key('F', true);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(offered, L"^b");
    EXPECT_EQ(Selected(), (std::vector<int>{0, 3}));
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 3);
}

TEST_F(SelectAndGoToTest, NumberDialogTabsThroughStartStepWidthOkCancelAndRemembersThem) {
    ASSERT_TRUE(Start({WriteFile(L"a.txt", "a 1\r\n").wstring()}));
    Click(0);
    std::vector<int> order;
    std::wstring step, start;
    WhenModal([&](HWND dialog) {
        start = testing::WindowText(GetDlgItem(dialog, IDC_NUMBER));
        step = testing::WindowText(GetDlgItem(dialog, IDC_NUMBER_STEP));
        for (int i = 0; i < 5; ++i) {
            order.push_back(FocusId(dialog));
            Press(dialog, VK_TAB);
        }
        order.push_back(FocusId(dialog));
        Press(dialog, VK_TAB);  // the step
        Type(dialog, L"3");
        Press(dialog, VK_TAB);
        Press(dialog, VK_SPACE);
        Press(dialog, VK_RETURN);
    });
    Key('R', true);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(start, L"0");
    EXPECT_EQ(step, L"1");
    EXPECT_EQ(order, (std::vector<int>{IDC_NUMBER, IDC_NUMBER_STEP, IDC_KEEP_WIDTH, IDOK, IDCANCEL, IDC_NUMBER}));
    EXPECT_EQ(Lines(), std::vector<std::string>{"a 0"});
    // The next run offers what was accepted.
    bool checked = false;
    WhenModal([&](HWND dialog) {
        step = testing::WindowText(GetDlgItem(dialog, IDC_NUMBER_STEP));
        checked = IsDlgButtonChecked(dialog, IDC_KEEP_WIDTH) == BST_CHECKED;
        Press(dialog, VK_ESCAPE);
    });
    Key('R', true);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(step, L"3");
    EXPECT_TRUE(checked);
}

TEST_F(SelectAndGoToTest, GoToLineSelectsThatLineAloneForDelete) {
    std::string many;
    for (int i = 1; i <= 200; ++i) many += "line " + std::to_string(i) + "\r\n";
    ASSERT_TRUE(Start({WriteFile(L"many.txt", many).wstring()}));
    Click(0);
    Click(1, true);
    WhenModal([](HWND dialog) {
        Type(dialog, L"3");
        Press(dialog, VK_RETURN);
    });
    Key('G', true);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 2);
    Key(VK_DELETE);
    EXPECT_EQ(Lines().size(), 199u);
    EXPECT_EQ(Lines()[2], "line 4");

    // A line far down is shown near the middle.
    WhenModal([](HWND dialog) {
        Type(dialog, L"150");
        Press(dialog, VK_RETURN);
    });
    Key('G', true);
    ASSERT_TRUE(Answered());
    RECT client{};
    GetClientRect(View().GetSafeHwnd(), &client);
    const int rows = (client.bottom - client.top) / View().RowHeight();
    ASSERT_GT(rows, 2);
    EXPECT_NEAR(View().TopRow() + rows / 2, 149, 1);
}

// A refusal names the trouble; once its message is gone the dialog is still there.
TEST_F(SelectAndGoToTest, GoToLineAndSelectMatchingRefuseAndStayOpen) {
    const struct {
        const char* name;
        UINT key;
        std::wstring typed;
        std::string message;
    } cases[] = {
        {"a line past the end", 'G', L"9", "「9」は行番号として使えません。1 から 8 までの整数を半角数字で入れて下さい。選択は元のままです。"},
        {"a back-reference", 'F', L"(a)\\1",
         "パターン「(a)\\1」は使えません (invalid escape sequence: '\\1' (back-references are not supported))。"
         "選択は元のままです。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start({WriteFile(L"mixed.txt", kMixed).wstring()}));
        Click(3);
        std::wstring refusal;
        bool stayedOpen = false;
        int focus = 0;
        WhenModal([&](HWND dialog) {
            Type(dialog, c.typed);
            WhenModal([&, dialog](HWND box) {
                refusal = MessageOf(box);
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                WhenModal([&, dialog](HWND again) {
                    stayedOpen = again == dialog;
                    focus = FocusId(again);
                    Press(again, VK_ESCAPE);
                });
            });
            // Enter from the queue, so that the message shows once this answer is done.
            PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
        });
        Key(c.key, true);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(refusal, WidePath(c.message));
        EXPECT_EQ(focus, c.key == 'G' ? IDC_LINE_NUMBER : IDC_PATTERN);
        EXPECT_EQ(Selected(), std::vector<int>{3});
        Stop();
    }
}

}  // namespace
}  // namespace tavrin::test
