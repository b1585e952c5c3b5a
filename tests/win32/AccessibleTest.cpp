// The line view as a screen reader in another process reads it: a list of the lines,
// each with its text, the focused and the selected ones, and the focus events as the
// keys move it.
#include "tests/win32/EditorFixture.h"

#include <oleacc.h>

#include <cstdio>

#include "res/resource.h"
#include "win32/WinText.h"

namespace tavrin::test {
namespace {

// ｱ 10, 行 5 in code page 932, and their UTF-8 as the client writes them.
const std::string kA = "\xB1 10", kGyou = "\x8D\x73 5";
const std::string kAUtf8 = "\xEF\xBD\xB1 10", kGyouUtf8 = "\xE8\xA1\x8C 5";

class AccessibleTest : public EditorTest {
protected:
    // Runs the client program, which sits beside the tests, with these arguments after
    // the view's window and its output file; the editor answers it meanwhile. Its
    // output, or why there is none.
    std::string RunClient(const std::wstring& mode, const std::wstring& more = L"",
                          const std::function<void()>& whileListening = {}) {
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        const std::filesystem::path program = std::filesystem::path(self).parent_path() / L"tavrin_accessible_client.exe";
        const std::filesystem::path out = dir_ / L"client.txt";
        std::wstring line = L"\"" + program.wstring() + L"\" " + mode + L" " +
                            std::to_wstring(reinterpret_cast<UINT_PTR>(View().GetSafeHwnd())) + L" \"" +
                            out.wstring() + L"\" " + more;
        HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, L"TavrinAccessibleClientReady");
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process)) {
            CloseHandle(ready);
            return "<not started>";
        }
        const auto wait = [&](HANDLE handle) {
            while (MsgWaitForMultipleObjects(1, &handle, FALSE, 20000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) Pump();
        };
        if (whileListening) {
            wait(ready);
            Pump();  // Wine tells a thread of a new hook when it next looks at its queue
            whileListening();
        }
        wait(process.hProcess);
        DWORD status = ~0u;
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        CloseHandle(ready);
        return status == 0 ? ReadFile(out) : "<status " + std::to_string(status) + "> " + ReadFile(out);
    }

    // The line the client writes of the list of count lines, or of line id of count
    // with these states, in sight.
    static std::string ListLine(long state, int count) {
        char text[200];
        std::snprintf(text, sizeof text, "list role=%d state=%#lx count=%d first=1 last=%d name=", ROLE_SYSTEM_LIST,
                      state, count, count);
        return text + Utf8FromWide(ResourceString(IDS_LINE_VIEW_NAME)) + "\n";
    }
    static std::string LineLine(int id, int count, long state, const std::string& name) {
        char text[100];
        std::snprintf(text, sizeof text, "%d role=%d state=%#lx next=%s hit=%d name=", id, ROLE_SYSTEM_LISTITEM,
                      STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | state,
                      id < count ? std::to_string(id + 1).c_str() : "none", id);
        return text + name + "\n";
    }
};

constexpr long kListStates = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_MULTISELECTABLE | STATE_SYSTEM_EXTSELECTABLE;

TEST_F(AccessibleTest, AnotherProcessReadsTheLinesTheFocusAndTheSelection) {
    ASSERT_TRUE(Start({WriteFile(L"a.txt", kA + "\r\n" + kGyou + "\r\n\r\nlast\r\n").wstring()}));
    ASSERT_EQ(GetFocus(), View().GetSafeHwnd());
    EXPECT_EQ(RunClient(L"read"), ListLine(kListStates | STATE_SYSTEM_FOCUSED, 4) + LineLine(1, 4, 0, kAUtf8) +
                                      LineLine(2, 4, 0, kGyouUtf8) + LineLine(3, 4, 0, "") +
                                      LineLine(4, 4, 0, "last") + "focus=0\nselection=none\n");
    Key(VK_HOME);
    Key(VK_DOWN);
    Key(VK_DOWN, false, true);
    constexpr long kBoth = STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
    EXPECT_EQ(RunClient(L"read"), ListLine(kListStates | STATE_SYSTEM_FOCUSED, 4) + LineLine(1, 4, 0, kAUtf8) +
                                      LineLine(2, 4, STATE_SYSTEM_SELECTED, kGyouUtf8) + LineLine(3, 4, kBoth, "") +
                                      LineLine(4, 4, 0, "last") + "focus=3\nselection=2,3\n");
}

TEST_F(AccessibleTest, AnotherProcessHearsTheFocusGoFromLineToLine) {
    ASSERT_TRUE(Start({WriteFile(L"a.txt", "first\r\n" + kA + "\r\n" + kGyou + "\r\nlast\r\n").wstring()}));
    const std::string heard = RunClient(L"focus", L"4", [&] {
        // Under Wine the first focus event after a tool starts listening does not reach
        // it: the events from the second on are compared.
        Key(VK_HOME);
        Key(VK_DOWN);
        Key(VK_DOWN);
        Key(VK_END, true);
    });
    const std::string tail = "focus 2 name=" + kAUtf8 + "\nfocus 3 name=" + kGyouUtf8 + "\nfocus 4 name=last\n";
    ASSERT_GE(heard.size(), tail.size()) << heard;
    EXPECT_EQ(heard.substr(heard.size() - tail.size()), tail) << heard;
}

}  // namespace
}  // namespace tavrin::test
