#pragma once
// The About box (IDD_ABOUTBOX): product name and version, copyright and contact, OK.
#include "res/resource.h"

namespace tavrin {

class CAboutDlg {
public:
    CAboutDlg() = default;

    // IDOK after OK or Enter, IDCANCEL after Esc or the close box; -1 when the dialog
    // could not be built.
    int DoModal();
};

}  // namespace tavrin
