#pragma once
// The line view: shows the document's lines, one per row, in one 2048-pixel column
// without a header, in a Japanese monospaced font. The lines are the document's; the
// view reads them through it and follows their changes.
//
// It keeps nothing per row: it paints the rows in sight straight from the list, and the
// selection and the focus are the list's state words. What a click or a key does to
// them is ListInput's business; the view hands it the input and follows the list's
// changes. The vertical scroll bar counts rows (the first row shown), so that any
// number of lines scrolls; the horizontal one counts pixels of the column.
#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

#include "core/ListCtrl.h"
#include "core/ListInput.h"
#include "document/RenumDoc.h"
#include "qt/view/LineDecoder.h"
#include "qt/view/LineRows.h"

namespace tavrin {

class CRenumView : public QAbstractScrollArea, public LineRows, private ListObserver {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 2048;

    // Shows doc's lines for the view's whole life.
    explicit CRenumView(CRenumDoc& doc, QWidget* parent = nullptr);
    ~CRenumView() override;

    // Rows as they are shown, in the viewport's coordinates.
    int RowHeight() const;
    int TopRow() const;
    QRect RowRect(int row) const;
    // The row at height y of the viewport; -1 where there is none (ListInput::RowAt).
    int RowAt(int y) const;
    // Scrolls the row whole into view, if it is not.
    void EnsureRowVisible(int row);
    // Scrolls so that the row is shown near the middle of the view.
    void ShowNearMiddle(int row);

    // LineRows
    int FocusRow() const override { return input_.Focus(); }
    QString RowText(int row) const override;
    bool RowSelected(int row) const override;
    QRect RowOnScreen(int row) const override;

    // Runs command (Delete) so that the rows shown stay where they were, as far as lines
    // remain below them.
    void KeepingRowsShown(const std::function<void()>& command);

signals:
    // The lines or their selection changed.
    void listChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnListChanged(const ListChange& change) override;
    void UpdateScrollBars();
    int PageRows() const;
    // Extends the drag to the row the pointer, held at dragY_, reaches now.
    void DragScroll();
    void Type(const QString& text);
    const CListCtrl& List() const { return doc_.GetListCtrl(); }

    CRenumDoc& doc_;
    ListInput input_;
    mutable LineDecoder decoder_;
    QElapsedTimer clock_;  // when characters were typed
    QTimer dragTimer_;     // scrolls on while a drag holds beyond the rows shown
    int dragY_ = 0;
    int notifiedFocus_ = -1;  // the row last told to assistive technology as focused
};

}  // namespace tavrin
