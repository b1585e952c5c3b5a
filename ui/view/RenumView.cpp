#include "ui/view/RenumView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

#include "core/EditCommands.h"
#include "ui/view/FixedFont.h"
#include "ui/view/LineDelegate.h"

namespace {

constexpr int kColumnWidth = 2048;

}  // namespace

CRenumView::CRenumView(QWidget* parent)
    : QTreeView(parent), m_model(m_list, [this] { return CodePage(); }), m_selection(m_list, &m_model) {
    setFont(tavrin::LineViewFont());
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(0);
    setHeaderHidden(true);
    setSortingEnabled(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);
    setAllColumnsShowFocus(true);
    setItemDelegate(new tavrin::LineDelegate(this));
    setModel(&m_model);
    setSelectionModel(&m_selection);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setDefaultSectionSize(kColumnWidth);
    header()->resizeSection(0, kColumnWidth);
    m_list.SetObserver(this);
}

CRenumView::~CRenumView() {
    m_list.SetObserver(nullptr);
    if (m_pDocument != nullptr && m_pDocument->GetListCtrl() == &m_list) m_pDocument->SetListCtrl(nullptr);
    setModel(nullptr);
}

void CRenumView::SetDocument(tavrin::CRenumDoc* pDocument) {
    m_pDocument = pDocument;
    if (m_pDocument != nullptr) m_pDocument->SetListCtrl(&m_list);
}

tavrin::CodePage CRenumView::CodePage() const {
    return m_pDocument != nullptr ? m_pDocument->GetCodePage() : tavrin::CodePage::Cp932;
}

template <class Command>
void CRenumView::Edit(Command&& command) {
    if (m_pDocument == nullptr) {
        tavrin::EditHistory unkept;
        command(unkept);
    } else if (command(m_pDocument->History())) {
        m_pDocument->SetModifiedFlag(true);
    }
}

void CRenumView::OnEditMoveUp() {
    Edit([this](tavrin::EditHistory& history) { return history.MoveUp(m_list); });
}

void CRenumView::OnEditMoveDown() {
    Edit([this](tavrin::EditHistory& history) { return history.MoveDown(m_list); });
}

void CRenumView::OnEditDeleteLines() {
    // The rows shown stay where they were, as far as lines remain below them.
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    Edit([this](tavrin::EditHistory& history) { return history.DeleteLines(m_list); });
    if (m_list.GetItemCount() > 0) scrollTo(m_model.index(std::min(top, m_list.GetItemCount() - 1)), PositionAtTop);
    horizontalScrollBar()->setValue(left);
}

void CRenumView::OnEditRenumber() {
    if (m_dlgNumber.DoModal() != IDOK) return;
    const tavrin::RenumberOptions options{.start = m_dlgNumber.m_nNumber};
    Edit([this, &options](tavrin::EditHistory& history) { return history.Renumber(m_list, CodePage(), options); });
}

void CRenumView::OnEditUndo() {
    if (m_pDocument != nullptr) m_pDocument->Undo();
}

void CRenumView::OnEditRedo() {
    if (m_pDocument != nullptr) m_pDocument->Redo();
}

void CRenumView::OnListChanged(const tavrin::ListChange& change) {
    if (change.structure) {
        // Other lines: shown from the top left (Delete puts back what it keeps).
        m_model.Reload();
        scrollToTop();
        horizontalScrollBar()->setValue(0);
        ShowFocus(0, m_list.GetItemCount() - 1);
    } else if (change.firstChanged >= 0) {
        m_model.RowsChanged(change.firstChanged, change.lastChanged);
        if (!m_selection.WritingList()) ShowFocus(change.firstChanged, change.lastChanged);
    }
    if (!m_selection.WritingList()) m_selection.ForgetExtension();
    if (change.ensureVisible >= 0) scrollTo(m_model.index(change.ensureVisible), EnsureVisible);
}

void CRenumView::ShowFocus(int first, int last) {
    const int focused = m_list.GetNextItem(first - 1, tavrin::LVNI_FOCUSED);
    const int current = m_selection.currentIndex().row();
    const bool inRange = focused >= 0 && focused <= last;
    if (inRange ? focused == current : (current < first || current > last)) return;
    // Following the focus must not scroll: only the command's EnsureVisible does.
    const bool autoScroll = hasAutoScroll();
    setAutoScroll(false);
    if (inRange)
        m_selection.setCurrentIndex(m_model.index(focused), QItemSelectionModel::NoUpdate);
    else
        m_selection.clearCurrentIndex();
    setAutoScroll(autoScroll);
}

QItemSelectionModel::SelectionFlags CRenumView::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    QItemSelectionModel::SelectionFlags command = QTreeView::selectionCommand(index, event);
    // A Ctrl+press toggles the row, and a drag from it does to the others what the
    // press did to it. The base view decides that from the selection model's own
    // store, which is empty here; the state words know.
    if (event != nullptr && event->type() == QEvent::MouseButtonPress && (command & QItemSelectionModel::Toggle)) {
        m_ctrlDragFlag = m_selection.IsLineSelected(index.row()) ? QItemSelectionModel::Deselect
                                                                 : QItemSelectionModel::Select;
        command = (command & ~QItemSelectionModel::Toggle) | m_ctrlDragFlag;
    } else if (event != nullptr && event->type() == QEvent::MouseMove && (command & QItemSelectionModel::Toggle) &&
               m_ctrlDragFlag != QItemSelectionModel::NoUpdate) {
        command = (command & ~QItemSelectionModel::Toggle) | m_ctrlDragFlag;
    } else if (event != nullptr && event->type() == QEvent::MouseButtonRelease) {
        m_ctrlDragFlag = QItemSelectionModel::NoUpdate;
    }
    return command;
}

void CRenumView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    // Rows out of sight are read afresh when they come into sight; only those shown
    // are repainted. (The tree view would otherwise visit every row of the range.)
    const QModelIndex firstShown = indexAt(QPoint(0, 0));
    const QModelIndex lastShown = indexAt(QPoint(0, viewport()->height() - 1));
    const int first = std::max(topLeft.row(), firstShown.isValid() ? firstShown.row() : 0);
    const int last = std::min(bottomRight.row(), lastShown.isValid() ? lastShown.row() : m_model.rowCount() - 1);
    if (first > last) return;
    QTreeView::dataChanged(m_model.index(first), m_model.index(last), roles);
}

void CRenumView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Only rows scroll into view: the column is wider than the window, and the tree
    // view would otherwise jump back to its left edge.
    const int left = horizontalScrollBar()->value();
    QTreeView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(left);
}

void CRenumView::keyPressEvent(QKeyEvent* event) {
    // Ctrl+A is no key of the program: it selects nothing.
    if (event->matches(QKeySequence::SelectAll)) {
        event->ignore();
        return;
    }
    QTreeView::keyPressEvent(event);
}
