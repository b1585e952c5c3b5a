#include "tests/win/EditorDriver.h"

#include <fstream>
#include <sstream>

#include "doc/WidePath.h"
#include "res/resource.h"
#include "win/RecentFileRegistry.h"

namespace tavrin::test {

namespace {

std::function<void(HWND)> g_answer;
bool g_answered = false;

BOOL CALLBACK FindModal(HWND window, LPARAM found) {
    wchar_t name[16] = L"";
    GetClassNameW(window, name, 16);
    if (IsWindowVisible(window) && std::wstring(name) == L"#32770") {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK AnswerModal(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindModal, reinterpret_cast<LPARAM>(&dialog));
    if (dialog == nullptr || !g_answer) return;
    KillTimer(nullptr, timer);
    const std::function<void(HWND)> answer = std::move(g_answer);
    g_answer = nullptr;
    g_answered = true;
    answer(dialog);
}

BOOL CALLBACK LongestStatic(HWND child, LPARAM text) {
    wchar_t name[16] = L"";
    GetClassNameW(child, name, 16);
    auto& longest = *reinterpret_cast<std::wstring*>(text);
    if (_wcsicmp(name, L"Static") == 0) {
        const std::wstring own = WindowText(child);
        if (own.size() > longest.size()) longest = own;
    }
    return TRUE;
}

}  // namespace

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring MessageOf(HWND dialog) {
    std::wstring text;
    EnumChildWindows(dialog, LongestStatic, reinterpret_cast<LPARAM>(&text));
    return text;
}

void EditorTest::SetUp() {
    RegDeleteTreeW(HKEY_CURRENT_USER, RecentFileKey().c_str());
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    m_dir = std::filesystem::path(temp) /
            (L"tavrin-win-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
             WidePath(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
}

void EditorTest::TearDown() {
    g_answer = nullptr;
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
    RegDeleteTreeW(HKEY_CURRENT_USER, RecentFileKey().c_str());
}

bool EditorTest::Start(const std::vector<std::wstring>& arguments) {
    m_app = std::make_unique<CRenumApp>();
    if (!m_app->InitInstance(arguments, SW_SHOWNORMAL)) return false;
    Pump();
    SetFocus(View().GetSafeHwnd());
    return true;
}

void EditorTest::Stop() {
    m_app.reset();
    // The quit message of the closed window is not for the test's own loop.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

void EditorTest::Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message != WM_QUIT) m_app->PumpMessage(message);
    }
}

void EditorTest::Command(UINT id) {
    SendMessageW(Frame().GetSafeHwnd(), WM_COMMAND, id, 0);
    Pump();
}

void EditorTest::Key(UINT key, bool ctrl, bool shift) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    state[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
    MSG message{View().GetSafeHwnd(), WM_KEYDOWN, key, 1, 0, {}};
    m_app->PumpMessage(message);
    message.message = WM_KEYUP;
    message.lParam = static_cast<LPARAM>(0xC0000001);
    m_app->PumpMessage(message);
    state[VK_CONTROL] = state[VK_SHIFT] = 0;
    SetKeyboardState(state);
    Pump();
}

void EditorTest::Click(int row, bool ctrl, bool shift) {
    const int y = (row - View().TopRow()) * View().RowHeight() + View().RowHeight() / 2;
    const WPARAM keys = MK_LBUTTON | (ctrl ? MK_CONTROL : 0) | (shift ? MK_SHIFT : 0);
    SendMessageW(View().GetSafeHwnd(), WM_LBUTTONDOWN, keys, MAKELPARAM(10, y));
    SendMessageW(View().GetSafeHwnd(), WM_LBUTTONUP, keys & ~MK_LBUTTON, MAKELPARAM(10, y));
    Pump();
}

void EditorTest::WhenModal(std::function<void(HWND)> answer) {
    g_answer = std::move(answer);
    g_answered = false;
    SetTimer(nullptr, 0, 20, AnswerModal);
}

bool EditorTest::Answered() const { return g_answered; }

std::vector<std::string> EditorTest::Lines() {
    std::vector<std::string> lines;
    for (int i = 0; i < List().GetItemCount(); ++i) lines.emplace_back(List().GetItemText(i));
    return lines;
}

std::vector<int> EditorTest::Selected() {
    std::vector<int> rows;
    for (int i = List().GetNextItem(-1, LVNI_SELECTED); i >= 0; i = List().GetNextItem(i, LVNI_SELECTED))
        rows.push_back(i);
    return rows;
}

std::wstring EditorTest::Caption() { return WindowText(Frame().GetSafeHwnd()); }

std::filesystem::path EditorTest::WriteFile(const std::wstring& name, const std::string& bytes) const {
    const std::filesystem::path path = m_dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string EditorTest::ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return file ? bytes.str() : "<unreadable>";
}

}  // namespace tavrin::test
