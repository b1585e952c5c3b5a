#include "tests/win32/EditorDriver.h"

#include <commctrl.h>

namespace tavrin::testing {

namespace {

std::function<void(HWND)> pendingAnswer;
bool modalAnswered = false;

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
    if (dialog == nullptr || !pendingAnswer) return;
    KillTimer(nullptr, timer);
    const std::function<void(HWND)> answer = std::move(pendingAnswer);
    pendingAnswer = nullptr;
    modalAnswered = true;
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

bool EditorDriver::Start(const std::vector<std::wstring>& arguments) {
    app_ = std::make_unique<CRenumApp>();
    if (!app_->InitInstance(arguments, SW_SHOWNORMAL)) return false;
    Pump();
    SetFocus(View().GetSafeHwnd());
    return true;
}

void EditorDriver::Stop() {
    pendingAnswer = nullptr;
    app_.reset();
    // The quit message of the closed window is not for the test's own loop.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

void EditorDriver::Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message != WM_QUIT) app_->PumpMessage(message);
    }
}

void EditorDriver::AnswerBox(int button, std::wstring& text) {
    WhenModal([button, &text](HWND box) {
        text = MessageOf(box);
        PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
    });
}

void EditorDriver::ComeBack() {
    SendMessageW(Frame().GetSafeHwnd(), WM_ACTIVATEAPP, TRUE, 0);
    Pump();
}

void EditorDriver::Command(UINT id) {
    SendMessageW(Frame().GetSafeHwnd(), WM_COMMAND, id, 0);
    Pump();
}

void EditorDriver::Key(UINT key, bool ctrl, bool shift) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    state[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
    MSG message{View().GetSafeHwnd(), WM_KEYDOWN, key, 1, 0, {}};
    app_->PumpMessage(message);
    message.message = WM_KEYUP;
    message.lParam = static_cast<LPARAM>(0xC0000001);
    app_->PumpMessage(message);
    state[VK_CONTROL] = state[VK_SHIFT] = 0;
    SetKeyboardState(state);
    Pump();
}

void EditorDriver::Click(int row, bool ctrl, bool shift) {
    const int y = (row - View().TopRow()) * View().RowHeight() + View().RowHeight() / 2;
    const WPARAM keys = MK_LBUTTON | (ctrl ? MK_CONTROL : 0) | (shift ? MK_SHIFT : 0);
    SendMessageW(View().GetSafeHwnd(), WM_LBUTTONDOWN, keys, MAKELPARAM(10, y));
    SendMessageW(View().GetSafeHwnd(), WM_LBUTTONUP, keys & ~MK_LBUTTON, MAKELPARAM(10, y));
    Pump();
}

void EditorDriver::WhenModal(std::function<void(HWND)> answer) {
    pendingAnswer = std::move(answer);
    modalAnswered = false;
    SetTimer(nullptr, 0, 20, AnswerModal);
}

bool EditorDriver::Answered() const { return modalAnswered; }

std::vector<std::string> EditorDriver::Lines() {
    std::vector<std::string> lines;
    for (int i = 0; i < List().GetItemCount(); ++i) lines.emplace_back(List().GetItemText(i));
    return lines;
}

std::vector<int> EditorDriver::Selected() {
    std::vector<int> rows;
    for (int i = List().GetNextItem(-1, LVNI_SELECTED); i >= 0; i = List().GetNextItem(i, LVNI_SELECTED))
        rows.push_back(i);
    return rows;
}

std::wstring EditorDriver::Caption() { return WindowText(Frame().GetSafeHwnd()); }

HWND EditorDriver::ToolBarWindow() { return FindWindowExW(Frame().GetSafeHwnd(), nullptr, TOOLBARCLASSNAMEW, nullptr); }

HWND EditorDriver::StatusBarWindow() { return FindWindowExW(Frame().GetSafeHwnd(), nullptr, STATUSCLASSNAMEW, nullptr); }

std::wstring EditorDriver::StatusText(int pane) {
    HWND bar = StatusBarWindow();
    const LRESULT length = SendMessageW(bar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(pane), 0);
    std::wstring text(LOWORD(length) + 1u, L'\0');
    SendMessageW(bar, SB_GETTEXTW, static_cast<WPARAM>(pane), reinterpret_cast<LPARAM>(text.data()));
    text.resize(LOWORD(length));
    return text;
}

}  // namespace tavrin::testing
