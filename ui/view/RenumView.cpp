#include "ui/view/RenumView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "core/EditCommands.h"
#include "ui/view/FixedFont.h"
#include "ui/view/SelectionMirror.h"

namespace {

constexpr int kColumnWidth = 2048;

}  // namespace

CRenumView::CRenumView(QWidget* parent)
    : QTreeView(parent), m_model(m_list, [this] { return CodePage(); }) {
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
    setTextElideMode(Qt::ElideRight);
    setAllColumnsShowFocus(true);
    setModel(&m_model);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setDefaultSectionSize(kColumnWidth);
    header()->resizeSection(0, kColumnWidth);
    m_pMirror = std::make_unique<tavrin::SelectionMirror>(m_list, m_model, *this);
    m_list.SetObserver(this);
}

CRenumView::~CRenumView() {
    m_list.SetObserver(nullptr);
    if (m_pDocument != nullptr && m_pDocument->GetListCtrl() == &m_list) m_pDocument->SetListCtrl(nullptr);
    m_pMirror.reset();
    setModel(nullptr);
}

void CRenumView::SetDocument(tavrin::CRenumDoc* pDocument) {
    m_pDocument = pDocument;
    if (m_pDocument != nullptr) m_pDocument->SetListCtrl(&m_list);
}

tavrin::CodePage CRenumView::CodePage() const {
    return m_pDocument != nullptr ? m_pDocument->GetCodePage() : tavrin::CodePage::Cp932;
}

void CRenumView::SetModifiedFlag() {
    if (m_pDocument != nullptr) m_pDocument->SetModifiedFlag(true);
}

void CRenumView::OnEditMoveUp() {
    if (tavrin::MoveUp(m_list)) SetModifiedFlag();
}

void CRenumView::OnEditMoveDown() {
    if (tavrin::MoveDown(m_list)) SetModifiedFlag();
}

void CRenumView::OnEditDeleteLines() {
    // The rows shown stay where they were, as far as lines remain below them.
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    tavrin::DeleteLines(m_list);
    if (m_list.GetItemCount() > 0)
        QTreeView::scrollTo(m_model.index(std::min(top, m_list.GetItemCount() - 1)), PositionAtTop);
    horizontalScrollBar()->setValue(left);
}

void CRenumView::OnEditRenumber() {
    if (m_dlgNumber.DoModal() != IDOK) return;
    const std::uint32_t start = m_dlgNumber.m_nNumber;
    if (tavrin::Renumber(m_list, CodePage(), {.start = start})) SetModifiedFlag();
}

void CRenumView::OnListChanged(const tavrin::ListChange& change) {
    if (m_pMirror->WritingList()) return;
    if (change.structure) {
        m_model.Reload();
        m_pMirror->ShowWholeList();
    } else if (change.firstChanged >= 0) {
        m_model.RowsChanged(change.firstChanged, change.lastChanged);
        m_pMirror->ShowListRange(change.firstChanged, change.lastChanged);
    }
    if (change.ensureVisible >= 0) scrollTo(m_model.index(change.ensureVisible), EnsureVisible);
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
