#pragma once
// What an accessible interface reads of a line view: its rows as they are shown, which
// one has the focus, which are selected. The view implements it; the accessibility code
// knows nothing else of the view.
#include <QRect>
#include <QString>

namespace tavrin {

class LineRows {
public:
    virtual ~LineRows() = default;
    // The row with the focus; -1 for none.
    virtual int FocusRow() const = 0;
    // A row as it is shown: decoded in the document's code page.
    virtual QString RowText(int row) const = 0;
    virtual bool RowSelected(int row) const = 0;
    // The part of the row in sight, in screen coordinates; empty where none is.
    virtual QRect RowOnScreen(int row) const = 0;
};

}  // namespace tavrin
