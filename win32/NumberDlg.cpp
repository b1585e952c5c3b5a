#include "win32/NumberDlg.h"

#include <string>

#include "editor/NumberText.h"
#include "res/resource.h"
#include "win32/ModalDialog.h"
#include "win32/WinText.h"

namespace tavrin {

INT_PTR CNumberDlg::DoModal(HWND owner) {
    return RunModal(owner, IDD_NUMBER, *this);
}

void CNumberDlg::OnInitDialog(HWND dialog) {
    CenterOverOwner(dialog);
    for (const NumberField* field : kNumberFields)
        SetDlgItemTextW(dialog, field->control, std::to_wstring(options_.*field->value).c_str());
    CheckDlgButton(dialog, IDC_KEEP_WIDTH, options_.keepWidth ? BST_CHECKED : BST_UNCHECKED);
    FocusField(dialog, IDC_NUMBER);
}

void CNumberDlg::OnOK(HWND dialog) {
    RenumberOptions options = options_;
    for (const NumberField* field : kNumberFields) {
        const std::wstring text = ItemText(dialog, field->control);
        // wchar_t is UTF-16 on Windows.
        const std::u16string_view units(reinterpret_cast<const char16_t*>(text.data()), text.size());
        if (const auto number = ParseNumberField(units, *field)) {
            options.*field->value = *number;
            continue;
        }
        RefuseItem(dialog, field->control,
                   NumberRefusal(Utf8FromWide(text), options_.*field->value, *field, ResourceStrings()));
        return;
    }
    options.keepWidth = IsDlgButtonChecked(dialog, IDC_KEEP_WIDTH) == BST_CHECKED;
    options_ = options;
    EndDialog(dialog, IDOK);
}

}  // namespace tavrin
