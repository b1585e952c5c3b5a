#pragma once
// The line view: shows the document's lines, one per row, in one 2048-pixel column
// without a header, in a Japanese monospaced font, and carries out the four editing
// commands on them. The view owns the line list; the document works on it through
// the view.
//
// It keeps nothing per row: it paints the rows in sight straight from the list, and the
// selection and the focus are the list's state words. What a click or a key does to
// them is ListInput's business; the view hands it the input and follows the list's
// changes. The vertical scroll bar counts rows (the first row shown), so that any
// number of lines scrolls; the horizontal one counts pixels of the column.
#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QTimer>

#include "core/ListCtrl.h"
#include "core/ListInput.h"
#include "doc/RenumDoc.h"
#include "ui/dialogs/NumberDlg.h"
#include "ui/view/LineDecoder.h"

class CRenumView : public QAbstractScrollArea, private tavrin::ListObserver {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 2048;

    explicit CRenumView(QWidget* parent = nullptr);
    ~CRenumView() override;

    tavrin::CListCtrl& GetListCtrl() { return m_list; }
    const tavrin::CListCtrl& GetListCtrl() const { return m_list; }

    // The document the commands mark as modified; it is given this view's list.
    void SetDocument(tavrin::CRenumDoc* pDocument);

    // The Number dialog, kept for the view's whole life.
    const CNumberDlg& GetNumberDlg() const { return m_dlgNumber; }

    // Rows as they are shown, in the viewport's coordinates.
    int RowHeight() const;
    int TopRow() const;
    QRect RowRect(int row) const;
    // The row at height y of the viewport; -1 where there is none (ListInput::RowAt).
    int RowAt(int y) const;
    // A line as it is shown: decoded in the document's code page.
    QString RowText(int row) const;
    // The line with the focus; -1 for none.
    int FocusRow() const { return m_input.Focus(); }
    // Scrolls the row whole into view, if it is not.
    void EnsureRowVisible(int row);

signals:
    // The lines or their selection changed.
    void listChanged();

public slots:
    // Always enabled; with nothing selected they change nothing (Renumber still asks).
    void OnEditMoveUp();
    void OnEditMoveDown();
    void OnEditDeleteLines();
    void OnEditRenumber();
    // Through the document's history; nothing without a document.
    void OnEditUndo();
    void OnEditRedo();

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
    void OnListChanged(const tavrin::ListChange& change) override;
    void UpdateScrollBars();
    int PageRows() const;
    // Extends the drag to the row the pointer, held at m_dragY, reaches now.
    void DragScroll();
    void Type(const QString& text);
    tavrin::CodePage CodePage() const;

    CNumberDlg m_dlgNumber;
    tavrin::CRenumDoc* m_pDocument = nullptr;
    tavrin::CListCtrl m_list;
    tavrin::ListInput m_input;
    mutable tavrin::LineDecoder m_decoder;
    QElapsedTimer m_clock;  // when characters were typed
    QTimer m_dragTimer;     // scrolls on while a drag holds beyond the rows shown
    int m_dragY = 0;
};
