#pragma once
// The line view's answer to the user's selection gestures, written on the list's state
// words (LVIS_SELECTED, LVIS_FOCUSED): a click, Ctrl+click, Shift+click, the arrow,
// page, Home and End keys alone, with Shift or with Ctrl, and Ctrl+Space. The window
// turns mouse and keys into these calls and scrolls to the row they return. Every
// change is one batch of the list, so the view repaints once.
//
// The one adapter between the Win32 view and the behaviour of a line view: when that
// behaviour is written below the shells, this class hands its calls on to it.
#include "core/ListCtrl.h"

namespace tavrin {

class LineGestures {
public:
    explicit LineGestures(CListCtrl& list) : list_(list) {}

    enum class Move { Up, Down, PageUp, PageDown, Home, End };

    // A press of the left button on row, or on no row (-1: below the last line).
    // Alone it selects the row only; Ctrl toggles it; Shift selects from the anchor to it
    // (Ctrl+Shift adds that run to the selection).
    void Click(int row, bool ctrl, bool shift);
    // Moves the focus; alone it selects the line it reaches only, with Shift the lines
    // from the anchor to it, with Ctrl nothing. page: the rows the view shows whole.
    // Returns the row to scroll to, or -1 when the list is empty.
    int Key(Move move, bool ctrl, bool shift, int page);
    // Ctrl+Space: the focused line's selection flips.
    void ToggleFocused();

    // The line with the focus, or -1.
    int Focus() const { return list_.GetNextItem(-1, LVNI_FOCUSED); }
    // The lines were replaced: an anchor means nothing any more.
    void Forget() { anchor_ = -1; }

private:
    void SetFocus(int row);
    // Selects first..last (in either order), and with only, nothing else.
    void Select(int first, int last, bool only);
    int Anchor() const;

    CListCtrl& list_;
    int anchor_ = -1;
};

}  // namespace tavrin
