#pragma once
// The About box from template IDD_ABOUTBOX: OK, Enter, Esc or the close box end it.
#include <windows.h>

namespace tavrin {

class CAboutDlg {
public:
    INT_PTR DoModal(HWND owner);
};

}  // namespace tavrin
