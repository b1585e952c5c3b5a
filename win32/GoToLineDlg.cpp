#include "win32/GoToLineDlg.h"

#include <string>

#include "editor/NumberText.h"
#include "res/resource.h"
#include "win32/ModalDialog.h"
#include "win32/WinText.h"

namespace tavrin {

INT_PTR CGoToLineDlg::DoModal(HWND owner, int lines) {
    lines_ = lines;
    return RunModal(owner, IDD_GOTO_LINE, *this);
}

void CGoToLineDlg::OnInitDialog(HWND dialog) {
    CenterOverOwner(dialog);
    if (line_ > 0) SetDlgItemTextW(dialog, IDC_LINE_NUMBER, std::to_wstring(line_).c_str());
    FocusField(dialog, IDC_LINE_NUMBER);
}

void CGoToLineDlg::OnOK(HWND dialog) {
    const std::wstring text = ItemText(dialog, IDC_LINE_NUMBER);
    // wchar_t is UTF-16 on Windows.
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.data()), text.size());
    if (const std::optional<int> line = ParseLineNumber(units, lines_)) {
        line_ = *line;
        EndDialog(dialog, IDOK);
        return;
    }
    RefuseItem(dialog, IDC_LINE_NUMBER, LineNumberRefusal(Utf8FromWide(text), lines_, ResourceStrings()));
}

}  // namespace tavrin
