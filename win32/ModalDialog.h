#pragma once
// What the program's modal dialogs from the resources' templates share: running one for
// an object that serves it, its place over the owner, and refusing a field's text.
#include <windows.h>

#include <string>

namespace tavrin {

// Centres a dialog over its owner, as a dialog whose template sets no place opens.
void CenterOverOwner(HWND dialog);

// The text of a dialog's control.
std::wstring ItemText(HWND dialog, int id);

// Gives control id the focus with its text selected, so that typing replaces it.
void FocusField(HWND dialog, int id);

// Tells the user why the text of control id was refused (UTF-8), then puts the focus
// back on it with its text selected, so that typing replaces it.
void RefuseItem(HWND dialog, int id, const std::string& message);

// Runs dialog template id modally for self, whose OnInitDialog(HWND) fills the fields
// and sets the focus and whose OnOK(HWND) ends it with IDOK or keeps it open; Cancel
// and Esc end it with IDCANCEL. The owner is disabled while it runs.
template <class Dialog>
INT_PTR RunModal(HWND owner, int id, Dialog& self) {
    const DLGPROC proc = [](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
        if (message == WM_INITDIALOG) {
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            reinterpret_cast<Dialog*>(lParam)->OnInitDialog(dialog);
            return FALSE;  // the focus is set already
        }
        auto* served = reinterpret_cast<Dialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (served == nullptr || message != WM_COMMAND) return FALSE;
        switch (LOWORD(wParam)) {
        case IDOK: served->OnOK(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        }
        return FALSE;
    };
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), owner, proc,
                           reinterpret_cast<LPARAM>(&self));
}

}  // namespace tavrin
