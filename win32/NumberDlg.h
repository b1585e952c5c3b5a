#pragma once
// The Number dialog from template IDD_NUMBER: asks for Renumber's start number, step
// and whether the numbers keep the digits' width. It offers the values accepted last
// (0, 1 and no at first); OK takes the fields only when each holds a number it allows,
// else says so and stays open.
#include <windows.h>

#include <string>

#include "core/EditCommands.h"

namespace tavrin {

class CNumberDlg {
public:
    // IDOK or IDCANCEL; the owner is disabled while the dialog runs.
    INT_PTR DoModal(HWND owner);

    // The values accepted last.
    const RenumberOptions& Options() const { return options_; }

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitDialog(HWND dialog);
    void OnOK(HWND dialog);

    RenumberOptions options_;
};

// Centres a dialog over its owner, as a dialog whose template sets no place opens.
void CenterOverOwner(HWND dialog);

// The text of a dialog's control.
std::wstring ItemText(HWND dialog, int id);

// Tells the user why the text of control id was refused (UTF-8), then puts the focus
// back on it with its text selected, so that typing replaces it.
void RefuseItem(HWND dialog, int id, const std::string& message);

}  // namespace tavrin
