#pragma once
// What the user's mouse and keys do to a line list shown one line a row: which lines a
// gesture selects, where the anchor and the focus go, type-ahead, and which row is then
// scrolled into view. It knows no window system: a shell (Qt, Win32) turns its events
// into these calls, tells it how many rows a page shows, and paints the rows.
//
// What a gesture does comes back through the list itself, as one change told to the
// list's observer: the state words it changed (LVIS_SELECTED, and LVIS_FOCUSED on at
// most one line) and an EnsureVisible of the row to scroll to. The shell's observer
// must hand every change of the list to OnListChanged before anything else, so that
// the focus and the anchor follow what the commands do.
//
// Gestures (as the system's extended-selection list view has them):
//   click                  the row alone is selected; anchor and focus go to it
//   Ctrl+click             the row's selection flips; anchor and focus go to it
//   Shift+click            the rows from the anchor to the row alone are selected
//   Ctrl+Shift+click       the rows from the anchor to the row are added; the rest
//                          stays as it was before the first such gesture
//   drag                   as the press, extended from the anchor to the pointer's row
//                          (beyond the rows shown, the row there as if the rows went on)
//   click on no row        nothing is selected
//   arrows, PgUp/PgDn,     the focus moves: alone, the row it reaches is selected alone
//   Home/End               and the anchor goes to it; with Shift or Ctrl+Shift, as the
//                          clicks above; with Ctrl, only the focus moves
//   Space                  selects the focused row and sets the anchor there
//   Ctrl+Space             flips the focused row and sets the anchor there
//   typed characters       the next line starting with the text typed is selected alone;
//                          a blank is part of a text being typed ("line 15"), and
//                          Space only where none is
//
// Cost: a gesture writes the state words it changes, and reads no others but those of
// rows that might be selected (the list counts its selected items), so the cost of a
// keystroke does not grow with the lines it does not touch.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ListCtrl.h"

namespace tavrin {

class ListInput {
public:
    enum class Key { Up, Down, PageUp, PageDown, Home, End, Space };
    struct Modifiers {
        bool shift = false;
        bool ctrl = false;
    };
    // Whether a line starts with the text typed so far, given the line's bytes.
    using LineTest = std::function<bool(std::string_view line)>;
    // The test for a typed text; an empty function where no line can start with it.
    using MakeLineTest = std::function<LineTest(std::u32string_view typed)>;

    explicit ListInput(CListCtrl& list);

    // Whole rows the shell shows at once: how far PgUp and PgDn go.
    void SetPageRows(int rows) { pageRows_ = rows > 0 ? rows : 1; }

    // The mouse button went down on row (-1 below the last row), the pointer moved to
    // row while it was held (the shell scrolls on; -1 is ignored), and it came up.
    void Press(int row, Modifiers modifiers);
    void Drag(int row);
    void Release() { dragging_ = false; }
    // Where the pointer is, y pixels below the top of row top, the first row shown
    // (negative: above it), for rows rowHeight pixels high. RowAt is the row under it,
    // -1 where there is none (below the last row): what a press is on. DragRow is the
    // row a drag reaches: the row under the pointer as if the rows went on beyond those
    // shown, as the system list view's drag rectangle reaches it, and the first or the
    // last row beyond the list's ends; -1 in an empty list.
    int RowAt(int top, int y, int rowHeight) const;
    int DragRow(int top, int y, int rowHeight) const;
    // While a drag is held beyond the rows shown, the shell asks DragRow again this often
    // (milliseconds): as the view scrolls to the row reached, the drag goes on.
    static constexpr int kDragRepeatMs = 50;

    // Returns false for a key that is not the list's.
    bool KeyDown(Key key, Modifiers modifiers);

    // A character typed at time ms (milliseconds on any steady clock). Characters less
    // than interval ms apart make one text; the same character again goes on to the
    // next line that starts with it. A blank goes on with a text being typed; with none,
    // it is the Space key. Any other key, and a press, end the text.
    void Type(char32_t c, std::int64_t ms, std::int64_t interval, const MakeLineTest& makeTest);

    int Focus() const { return focus_; }
    int Anchor() const { return anchor_; }

    // From the shell's observer, first: follows changes made by others (the commands,
    // a file read).
    void OnListChanged(const ListChange& change);

    // Where the view is scrolled: the first row shown, and the pixels of the column
    // scrolled off to the left.
    struct ScrollPosition {
        int top = 0;
        int left = 0;
        bool operator==(const ScrollPosition&) const = default;
    };
    // Where the view scrolls to after change (told to OnListChanged), which the shell
    // then keeps within the rows there are; nothing where it stays. Other lines (a file
    // read, an undo of Delete) are shown from the top left.
    std::optional<ScrollPosition> ScrollAfter(const ListChange& change) const;
    // The first row shown that puts row near the middle of the rows a page shows.
    int TopCentring(int row) const { return row > (pageRows_ - 1) / 2 ? row - (pageRows_ - 1) / 2 : 0; }
    // Runs command (Delete) so that the lines it changes are shown from kept, the
    // position the view had: the rows shown stay, as far as lines remain below them.
    void KeepingScroll(ScrollPosition kept, const std::function<void()>& command);

private:
    // The rows selected from the anchor while Shift (or a drag) extends: the selected
    // bits that the rows it has covered had before, so that a shorter extension gives
    // them back.
    struct Extension {
        bool active = false;
        bool select = true;  // what it does to the rows: select or unselect them
        bool alone = false;  // it replaced the selection: no row outside it is selected
        int end = -1;        // the far end: the rows between the anchor and it
        int low = 0, high = -1;  // the rows covered so far, with their old bits
        std::vector<bool> below;  // rows anchor - 1, anchor - 2, ... down to low
        std::vector<bool> above;  // rows anchor, anchor + 1, ... up to high
    };

    // Moves the focus bit to row (-1: none) without selecting.
    void SetFocus(int row);
    void ClearSelection();
    void SelectAlone(int row);
    void Flip(int row);
    void Extend(int end);
    void StartExtension(bool select, bool alone);
    // Shift: the rows from the anchor to end in place of the selection, or with Ctrl
    // added to it (keepRest).
    void ExtendFromAnchor(int end, bool keepRest);
    // Covers the rows [from, to] (outside the covered ones), saving their bits.
    void Cover(int from, int to);
    bool SavedBit(int row) const;
    // Gives rows [from, to] the bits they had before the extension.
    void Restore(int from, int to);
    void NoteSelected(int first, int last);
    // The row that key leads to from the focus.
    int Target(Key key) const;
    // The first line from start on, wrapping, that test accepts; -1 for none.
    int Find(int start, const LineTest& test) const;
    // One change to the list, written by this class and told once, with row scrolled to.
    template <class Change>
    void Write(int scrollTo, Change&& change);

    CListCtrl& list_;
    int focus_ = -1;
    int anchor_ = -1;
    int pageRows_ = 1;
    bool dragging_ = false;
    bool writing_ = false;
    // No row outside [selectedLow, selectedHigh] is selected (an empty range when
    // selectedLow > selectedHigh).
    int selectedLow_ = 0, selectedHigh_ = -1;
    Extension extension_;
    std::u32string typed_;
    std::int64_t typedAt_ = 0;
    std::optional<ScrollPosition> keptScroll_;  // while KeepingScroll runs its command
};

}  // namespace tavrin
