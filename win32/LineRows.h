#pragma once
// What assistive technology reads of a line view: its rows as they are shown, which one
// has the focus, which are selected, where they are. The view implements it; the
// accessible object knows nothing else of the view.
#include <windows.h>

#include <string>

namespace tavrin {

class LineRows {
public:
    virtual ~LineRows() = default;
    virtual int RowCount() const = 0;
    // The row with the focus; -1 for none.
    virtual int FocusRow() const = 0;
    // A row as it is shown: decoded from the document's code page.
    virtual std::wstring RowText(int row) const = 0;
    virtual bool RowSelected(int row) const = 0;
    virtual int SelectedCount() const = 0;
    // The first selected row after row (-1: from the start); -1 for none.
    virtual int NextSelectedRow(int row) const = 0;
    // Where the row is, in client coordinates, in sight or not.
    virtual RECT RowRect(int row) const = 0;
    // The row at a point in client coordinates; -1 where there is none.
    virtual int RowAtPoint(POINT point) const = 0;
};

}  // namespace tavrin
