#pragma once
// The Number dialog from template IDD_NUMBER: asks for the start number of Renumber.
// It offers the number accepted last (0 at first); OK takes the text only when it is a
// number from 0 to 4294967295, else says so and stays open.
#include <windows.h>

#include <cstdint>

namespace tavrin {

class CNumberDlg {
public:
    // IDOK or IDCANCEL; the owner is disabled while the dialog runs.
    INT_PTR DoModal(HWND owner);

    // The number accepted last; 0 before the first.
    std::uint32_t Number() const { return number_; }

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitDialog(HWND dialog);
    void OnOK(HWND dialog);

    std::uint32_t number_ = 0;
};

// Centres a dialog over its owner, as a dialog whose template sets no place opens.
void CenterOverOwner(HWND dialog);

}  // namespace tavrin
