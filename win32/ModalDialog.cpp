#include "win32/ModalDialog.h"

#include "res/resource.h"
#include "win32/WinText.h"

namespace tavrin {

void CenterOverOwner(HWND dialog) {
    RECT own{}, self{};
    HWND owner = GetWindow(dialog, GW_OWNER);
    if (owner == nullptr || !GetWindowRect(owner, &own) || !GetWindowRect(dialog, &self)) return;
    const int width = self.right - self.left, height = self.bottom - self.top;
    SetWindowPos(dialog, nullptr, own.left + (own.right - own.left - width) / 2,
                 own.top + (own.bottom - own.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring ItemText(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

void RefuseItem(HWND dialog, int id, const std::string& message) {
    MessageBoxW(dialog, WidePath(message).c_str(), ResourceString(AFX_IDS_APP_TITLE).c_str(), MB_OK | MB_ICONWARNING);
    FocusField(dialog, id);
}

void FocusField(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    SetFocus(item);
    SendMessageW(item, EM_SETSEL, 0, -1);
}

}  // namespace tavrin
