#pragma once
// The line view: shows the document's lines, one per row, in one 2048-pixel column
// without a header, in a Japanese monospaced font, and carries out the four editing
// commands on them. The view owns the line list; the document works on it through
// the view. The selection and the focus are the list's state words: the view's
// selection model writes them (LineSelectionModel), and what the commands do to them
// shows in the view.
#include <QTreeView>

#include "core/ListCtrl.h"
#include "doc/RenumDoc.h"
#include "ui/dialogs/NumberDlg.h"
#include "ui/view/LineModel.h"
#include "ui/view/LineSelectionModel.h"

class CRenumView : public QTreeView, private tavrin::ListObserver {
    Q_OBJECT
public:
    explicit CRenumView(QWidget* parent = nullptr);
    ~CRenumView() override;

    tavrin::CListCtrl& GetListCtrl() { return m_list; }
    const tavrin::CListCtrl& GetListCtrl() const { return m_list; }

    // The document the commands mark as modified; it is given this view's list.
    void SetDocument(tavrin::CRenumDoc* pDocument);

    // The Number dialog, kept for the view's whole life.
    const CNumberDlg& GetNumberDlg() const { return m_dlgNumber; }

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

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
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

private:
    void OnListChanged(const tavrin::ListChange& change) override;
    // Makes the row with the list's focus bit the current one, without scrolling.
    void ShowFocus(int first, int last);
    tavrin::CodePage CodePage() const;
    // Runs command through the document's history (without a document, through one
    // that is thrown away); a change marks the document as modified.
    template <class Command>
    void Edit(Command&& command);

    CNumberDlg m_dlgNumber;
    tavrin::CRenumDoc* m_pDocument = nullptr;
    tavrin::CListCtrl m_list;
    tavrin::LineModel m_model;
    tavrin::LineSelectionModel m_selection;
    // Select or Deselect, as the row under a Ctrl+press was not or was selected.
    mutable QItemSelectionModel::SelectionFlags m_ctrlDragFlag = QItemSelectionModel::NoUpdate;
};
