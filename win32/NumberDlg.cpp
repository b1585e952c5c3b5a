#include "win32/NumberDlg.h"

#include <string>

#include "editor/NumberText.h"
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

INT_PTR CNumberDlg::DoModal(HWND owner) {
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_NUMBER), owner, DialogProc,
                           reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CNumberDlg::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        reinterpret_cast<CNumberDlg*>(lParam)->OnInitDialog(dialog);
        return FALSE;  // the focus is set already
    }
    auto* self = reinterpret_cast<CNumberDlg*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (self == nullptr || message != WM_COMMAND) return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK: self->OnOK(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    }
    return FALSE;
}

void CNumberDlg::OnInitDialog(HWND dialog) {
    CenterOverOwner(dialog);
    HWND edit = GetDlgItem(dialog, IDC_NUMBER);
    SetWindowTextW(edit, std::to_wstring(number_).c_str());
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

void CNumberDlg::OnOK(HWND dialog) {
    HWND edit = GetDlgItem(dialog, IDC_NUMBER);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    // wchar_t is UTF-16 on Windows.
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.data()), text.size());
    if (const auto number = ParseUnsigned32(units)) {
        number_ = *number;
        EndDialog(dialog, IDOK);
        return;
    }
    const std::string message = NumberRefusal(Utf8FromWide(text), number_, ResourceStrings());
    MessageBoxW(dialog, WidePath(message).c_str(), ResourceString(AFX_IDS_APP_TITLE).c_str(), MB_OK | MB_ICONWARNING);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

}  // namespace tavrin
