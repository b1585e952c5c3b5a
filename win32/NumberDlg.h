#pragma once
// The Number dialog from template IDD_NUMBER: asks for Renumber's start number, step
// and whether the numbers keep the digits' width. It offers the values accepted last
// (0, 1 and no at first); OK takes the fields only when each holds a number it allows,
// else says so and stays open.
#include <windows.h>

#include "core/EditCommands.h"

namespace tavrin {

class CNumberDlg {
public:
    // IDOK or IDCANCEL; the owner is disabled while the dialog runs.
    INT_PTR DoModal(HWND owner);

    // The values accepted last.
    const RenumberOptions& Options() const { return options_; }

    // For RunModal.
    void OnInitDialog(HWND dialog);
    void OnOK(HWND dialog);

private:
    RenumberOptions options_;
};

}  // namespace tavrin
