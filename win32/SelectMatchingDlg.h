#pragma once
// The Select matching lines dialog from template IDD_SELECT_MATCHING: asks for a
// pattern and whether the lines it matches replace the selection or join it. It offers
// the pattern and the choice accepted last; OK takes the pattern only where the engine
// can, else says why and stays open.
#include <windows.h>

#include <string>

#include "core/CodePage.h"
#include "editor/EditCommands.h"

namespace tavrin {

class CSelectMatchingDlg {
public:
    // IDOK or IDCANCEL; the pattern is taken as bytes of code page cp.
    INT_PTR DoModal(HWND owner, CodePage cp);

    const MatchChoice& Choice() const { return choice_; }

    // For RunModal.
    void OnInitDialog(HWND dialog);
    void OnOK(HWND dialog);

private:
    CodePage cp_ = CodePage::Cp932;
    std::wstring text_;  // the pattern accepted last, as typed
    MatchChoice choice_;
};

}  // namespace tavrin
