#pragma once
// The line view: a window of its own class that shows the document's lines, one per
// row, in one column 2048 pixels wide at 96 DPI without a header, in the system fixed
// font at the window's DPI. It
// paints only the rows in sight and keeps nothing per row: the lines are the document's,
// and the selection and the focus are their list's state words, which the gestures
// (core/ListInput, as in the Qt shell) and the commands change and the list reports
// once per change. Screen readers read it through LineViewAccessible.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "core/ListCtrl.h"
#include "core/ListInput.h"
#include "document/RenumDoc.h"
#include "win32/LineRows.h"
#include "win32/LineViewAccessible.h"
#include "win32/WindowClass.h"

namespace tavrin {

class CRenumView : private ListObserver, private LineRows {
public:
    static constexpr int kColumnWidth = 2048;  // at 96 DPI

    // Shows doc's lines for the view's whole life.
    explicit CRenumView(CRenumDoc& doc);
    ~CRenumView() override;
    CRenumView(const CRenumView&) = delete;
    CRenumView& operator=(const CRenumView&) = delete;

    bool Create(HWND parent, UINT id);
    HWND GetSafeHwnd() const { return window_; }
    // Draws for dpi from now on: the font, the rows' height and the column's width.
    void SetDpi(UINT dpi);

    // Runs command (Delete) so that the rows in sight stay where they were, as far as
    // lines remain below them.
    void KeepingRowsShown(const std::function<void()>& command);
    // Scrolls so that the row is shown near the middle of the rows in sight.
    void ShowNearMiddle(int row);

    // Told after each change of the list: its lines or the selection.
    std::function<void()> onListChanged;

    // The first row in sight, and the height of a row in pixels.
    int TopRow() const { return top_; }
    int RowHeight() const { return rowHeight_; }

private:
    template <class T>
    friend LRESULT CALLBACK WindowProcOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnKeyDown(WPARAM key);
    void OnChar(wchar_t c);
    // Extends the drag to the row the pointer, last seen at dragY_, reaches now.
    void DragOn();
    void OnScroll(int bar, WORD code);
    void OnListChanged(const ListChange& change) override;

    // LineRows, for the accessible object.
    int RowCount() const override { return List().GetItemCount(); }
    int FocusRow() const override { return input_.Focus(); }
    std::wstring RowText(int row) const override;
    bool RowSelected(int row) const override { return List().GetItemState(row, LVIS_SELECTED) != 0; }
    int SelectedCount() const override { return List().GetSelectedCount(); }
    int NextSelectedRow(int row) const override { return List().GetNextItem(row, LVNI_SELECTED); }
    RECT RowRect(int row) const override;
    int RowAtPoint(POINT point) const override { return input_.RowAt(top_, point.y, rowHeight_); }
    // Decodes row's text into text, as it is shown.
    void DecodeRow(int row, std::wstring& text) const;

    int RowsInSight() const;  // whole rows, at least 1
    void ScrollTo(int top, int left);
    void EnsureVisible(int row);
    void UpdateScrollBars();
    const CListCtrl& List() const { return doc_.GetListCtrl(); }

    CRenumDoc& doc_;
    HWND window_ = nullptr;
    ListInput input_;
    wchar_t highSurrogate_ = 0;  // the first half of a character typed in two
    int dragY_ = 0;               // where the pointer was last seen in a drag, in client pixels
    HFONT font_ = nullptr;  // the view's own
    int rowHeight_ = 16;
    int columnWidth_ = kColumnWidth;
    int top_ = 0;   // first row in sight
    int left_ = 0;  // pixels of the column scrolled off to the left
    int wheelRest_ = 0;  // wheel units turned that make no whole row yet
    std::wstring rowText_;  // a row's text as painted
    std::optional<LineViewAccessible> accessible_;  // from Create on
};

}  // namespace tavrin
