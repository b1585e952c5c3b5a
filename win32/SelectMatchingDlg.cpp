/*
 * Fills the dialog from the text and choice kept in the object and, on OK, has the typed text made
 * into a pattern in the code page DoModal was given.
 */
#include "win32/SelectMatchingDlg.h"

#include "editor/PatternText.h"
#include "res/resource.h"
#include "win32/ModalDialog.h"
#include "win32/WinText.h"

namespace tavrin {

INT_PTR CSelectMatchingDlg::DoModal(HWND owner, CodePage cp) {
    cp_ = cp;
    return RunModal(owner, IDD_SELECT_MATCHING, *this);
}

void CSelectMatchingDlg::OnInitDialog(HWND dialog) {
    CenterOverOwner(dialog);
    SetDlgItemTextW(dialog, IDC_PATTERN, text_.c_str());
    CheckRadioButton(dialog, IDC_SELECT_ONLY, IDC_SELECT_ADD, choice_.add ? IDC_SELECT_ADD : IDC_SELECT_ONLY);
    FocusField(dialog, IDC_PATTERN);
}

void CSelectMatchingDlg::OnOK(HWND dialog) {
    const std::wstring text = ItemText(dialog, IDC_PATTERN);
    std::string refusal;
    std::shared_ptr<const Pattern> pattern =
        TakePattern(BytesInCodePage(text, cp_), Utf8FromWide(text), ResourceStrings(), refusal);
    if (!pattern) {
        RefuseItem(dialog, IDC_PATTERN, refusal);
        return;
    }
    // Reached only with an accepted pattern, so a refused text leaves the earlier text and choice
    // as they were.
    text_ = text;
    choice_ = {std::move(pattern), IsDlgButtonChecked(dialog, IDC_SELECT_ADD) == BST_CHECKED};
    EndDialog(dialog, IDOK);
}

}  // namespace tavrin
