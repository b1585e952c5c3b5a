#pragma once
// The Go to line dialog from template IDD_GOTO_LINE: asks for the number of a line,
// from 1 to the document's line count. It offers the number accepted last (nothing at
// first); OK takes the text only when it is such a number, else names the range and
// stays open.
#include <windows.h>

namespace tavrin {

class CGoToLineDlg {
public:
    // IDOK or IDCANCEL.
    INT_PTR DoModal(HWND owner, int lines);

    // The line number accepted last, from 1; 0 before the first.
    int Line() const { return line_; }

    // For RunModal.
    void OnInitDialog(HWND dialog);
    void OnOK(HWND dialog);

private:
    int lines_ = 0;
    int line_ = 0;
};

}  // namespace tavrin
