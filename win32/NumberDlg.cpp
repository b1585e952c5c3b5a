#include "win32/NumberDlg.h"

#include <string>

#include "editor/NumberText.h"
#include "res/resource.h"
#include "win32/WinText.h"

namespace tavrin {

namespace {

// The number fields, each with its rule and its value in the options.
struct NumberFieldControl {
    int id;
    const NumberField& field;
    std::uint32_t RenumberOptions::*value;
};
const NumberFieldControl kFields[] = {
    {IDC_NUMBER, kStartNumberField, &RenumberOptions::start},
    {IDC_NUMBER_STEP, kStepField, &RenumberOptions::step},
};

}  // namespace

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
    HWND item = GetDlgItem(dialog, id);
    SetFocus(item);
    SendMessageW(item, EM_SETSEL, 0, -1);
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
    for (const NumberFieldControl& control : kFields)
        SetDlgItemTextW(dialog, control.id, std::to_wstring(options_.*control.value).c_str());
    CheckDlgButton(dialog, IDC_KEEP_WIDTH, options_.keepWidth ? BST_CHECKED : BST_UNCHECKED);
    HWND start = GetDlgItem(dialog, IDC_NUMBER);
    SetFocus(start);
    SendMessageW(start, EM_SETSEL, 0, -1);
}

void CNumberDlg::OnOK(HWND dialog) {
    RenumberOptions options = options_;
    for (const NumberFieldControl& control : kFields) {
        const std::wstring text = ItemText(dialog, control.id);
        // wchar_t is UTF-16 on Windows.
        const std::u16string_view units(reinterpret_cast<const char16_t*>(text.data()), text.size());
        if (const auto number = ParseNumberField(units, control.field)) {
            options.*control.value = *number;
            continue;
        }
        RefuseItem(dialog, control.id,
                   NumberRefusal(Utf8FromWide(text), options_.*control.value, control.field, ResourceStrings()));
        return;
    }
    options.keepWidth = IsDlgButtonChecked(dialog, IDC_KEEP_WIDTH) == BST_CHECKED;
    options_ = options;
    EndDialog(dialog, IDOK);
}

}  // namespace tavrin
