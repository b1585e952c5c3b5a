#pragma once
// What a screen reader learns of a line view on Windows (Microsoft Active
// Accessibility): a list whose children, ids 1 to the number of lines, are the lines,
// each read as its row shows it, with its selected and focused states. The children are
// answered from the view's rows when asked; nothing is kept per line. The system and
// the tools that listen hear when the focus or the selection changes.
#include <windows.h>

namespace tavrin {

class LineRows;
class LineListAccessible;

class LineViewAccessible {
public:
    // For window, which shows rows; both outlive this.
    LineViewAccessible(HWND window, const LineRows& rows);
    // Tools still holding the object are answered that it is gone.
    ~LineViewAccessible();
    LineViewAccessible(const LineViewAccessible&) = delete;
    LineViewAccessible& operator=(const LineViewAccessible&) = delete;

    // The answer to WM_GETOBJECT; 0 for objects other than the client area's.
    LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
    // The window got the keyboard focus.
    void OnFocus();
    // The rows changed: their lines (structure) or their states.
    void OnRowsChanged(bool structure);

private:
    void NotifyFocus();

    HWND window_;
    const LineRows& rows_;
    LineListAccessible* object_ = nullptr;  // made at the first question
    bool comStarted_ = false;
    int notifiedFocus_ = -1;  // the row last told as focused
};

}  // namespace tavrin
