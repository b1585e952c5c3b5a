#include "win32/NumberDlg.h"

#include <string>

#include "editor/NumberText.h"
#include "res/resource.h"
#include "win32/ModalDialog.h"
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

INT_PTR CNumberDlg::DoModal(HWND owner) {
    return RunModal(owner, IDD_NUMBER, *this);
}

void CNumberDlg::OnInitDialog(HWND dialog) {
    CenterOverOwner(dialog);
    for (const NumberFieldControl& control : kFields)
        SetDlgItemTextW(dialog, control.id, std::to_wstring(options_.*control.value).c_str());
    CheckDlgButton(dialog, IDC_KEEP_WIDTH, options_.keepWidth ? BST_CHECKED : BST_UNCHECKED);
    FocusField(dialog, IDC_NUMBER);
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
