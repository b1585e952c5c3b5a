#include "qt/view/RenumView.h"

#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

#include <algorithm>

#include "qt/view/FixedFont.h"
#include "qt/view/LinePrefix.h"
#include "qt/view/LineViewAccessible.h"

namespace tavrin {

namespace {

// Room left of a line's text, as an item view leaves it.
constexpr int kTextMargin = 3;

ListInput::Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers) {
    return {.shift = modifiers.testFlag(Qt::ShiftModifier), .ctrl = modifiers.testFlag(Qt::ControlModifier)};
}

}  // namespace

CRenumView::CRenumView(CRenumDoc& doc, QWidget* parent)
    : QAbstractScrollArea(parent), doc_(doc), input_(doc.GetListCtrl()) {
    InstallLineViewAccessible();
    setFont(LineViewFont());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(2 * fontMetrics().horizontalAdvance(u'0'));
    clock_.start();
    dragTimer_.setInterval(ListInput::kDragRepeatMs);
    connect(&dragTimer_, &QTimer::timeout, this, &CRenumView::DragScroll);
    doc_.GetListCtrl().SetObserver(this);
    UpdateScrollBars();
}

CRenumView::~CRenumView() { doc_.GetListCtrl().SetObserver(nullptr); }

void CRenumView::KeepingRowsShown(const std::function<void()>& command) {
    input_.KeepingScroll({.top = TopRow(), .left = horizontalScrollBar()->value()}, command);
}

void CRenumView::OnListChanged(const ListChange& change) {
    input_.OnListChanged(change);
    const int top = TopRow();
    if (const auto scroll = input_.ScrollAfter(change)) {
        UpdateScrollBars();
        verticalScrollBar()->setValue(scroll->top);
        horizontalScrollBar()->setValue(scroll->left);
        viewport()->update();
    } else if (change.firstChanged <= top + PageRows() && change.lastChanged >= top) {
        viewport()->update();
    }
    if (change.ensureVisible >= 0) EnsureRowVisible(change.ensureVisible);
    // A gesture has moved the focus before the change is told: compared with the row told last.
    if (input_.Focus() != notifiedFocus_ || change.structure) {
        notifiedFocus_ = input_.Focus();
        NotifyLineViewFocus(this, *this);
    }
    emit listChanged();
}

int CRenumView::RowHeight() const { return fontMetrics().height() + 2; }

int CRenumView::TopRow() const { return verticalScrollBar()->value(); }

int CRenumView::PageRows() const { return std::max(1, viewport()->height() / RowHeight()); }

QRect CRenumView::RowRect(int row) const {
    return {-horizontalScrollBar()->value(), (row - TopRow()) * RowHeight(), kColumnWidth, RowHeight()};
}

int CRenumView::RowAt(int y) const { return input_.RowAt(TopRow(), y, RowHeight()); }

QString CRenumView::RowText(int row) const {
    decoder_.SetCodePage(doc_.GetCodePage());
    return decoder_.Decode(List().GetItemText(row));
}

bool CRenumView::RowSelected(int row) const { return List().GetItemState(row, LVIS_SELECTED) != 0; }

QRect CRenumView::RowOnScreen(int row) const {
    const QRect shown = RowRect(row).intersected(viewport()->rect());
    return {viewport()->mapToGlobal(shown.topLeft()), shown.size()};
}

void CRenumView::EnsureRowVisible(int row) {
    const int top = TopRow();
    if (row < top)
        verticalScrollBar()->setValue(row);
    else if (row >= top + PageRows())
        verticalScrollBar()->setValue(row - PageRows() + 1);
}

void CRenumView::ShowNearMiddle(int row) { verticalScrollBar()->setValue(input_.TopCentring(row)); }

void CRenumView::UpdateScrollBars() {
    const int page = PageRows();
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setRange(0, std::max(0, List().GetItemCount() - page));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, kColumnWidth - viewport()->width()));
    input_.SetPageRows(page);
}

void CRenumView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CRenumView::scrollContentsBy(int, int) { viewport()->update(); }

void CRenumView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const int height = RowHeight();
    const int count = List().GetItemCount();
    const int first = TopRow() + event->rect().top() / height;
    const int last = std::min(count - 1, TopRow() + event->rect().bottom() / height);
    // The selection shows also while the list has not the focus, in the inactive colours.
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const QPalette& colours = palette();
    decoder_.SetCodePage(doc_.GetCodePage());
    for (int row = first; row <= last; ++row) {
        const QRect rect = RowRect(row);
        const bool selected = RowSelected(row);
        if (selected) painter.fillRect(rect, colours.brush(group, QPalette::Highlight));
        painter.setPen(colours.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(rect.adjusted(kTextMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         decoder_.Decode(List().GetItemText(row)));
        if (row == input_.Focus() && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect;
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
            focus.backgroundColor = colours.color(group, selected ? QPalette::Highlight : QPalette::Base);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void CRenumView::keyPressEvent(QKeyEvent* event) {
    using Key = ListInput::Key;
    static const QMap<int, Key> keys = {
        {Qt::Key_Up, Key::Up},     {Qt::Key_Down, Key::Down}, {Qt::Key_PageUp, Key::PageUp},
        {Qt::Key_PageDown, Key::PageDown}, {Qt::Key_Home, Key::Home}, {Qt::Key_End, Key::End},
    };
    // Ctrl+A is no key of the program: it selects nothing.
    if (event->matches(QKeySequence::SelectAll)) {
        event->ignore();
        return;
    }
    if (const auto key = keys.constFind(event->key()); key != keys.constEnd()) {
        input_.KeyDown(*key, ModifiersOf(event->modifiers()));
        return;
    }
    // Space without Ctrl is typed: the input tells a blank in a text from the key.
    if (event->key() == Qt::Key_Space && event->modifiers().testFlag(Qt::ControlModifier)) {
        input_.KeyDown(Key::Space, ModifiersOf(event->modifiers()));
        return;
    }
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                          : QAbstractSlider::SliderSingleStepAdd);
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.front().isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        Type(text);
        return;
    }
    event->ignore();
}

void CRenumView::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) Type(event->commitString());
    event->accept();
}

void CRenumView::Type(const QString& text) {
    const CodePage cp = doc_.GetCodePage();
    const auto makeTest = [cp](std::u32string_view typed) {
        return LineTestFor(QString::fromUcs4(typed.data(), static_cast<qsizetype>(typed.size())), cp);
    };
    for (const char32_t c : text.toUcs4())
        input_.Type(c, clock_.elapsed(), QApplication::keyboardInputInterval(), makeTest);
}

void CRenumView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    input_.Press(RowAt(event->position().toPoint().y()), ModifiersOf(event->modifiers()));
}

void CRenumView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void CRenumView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    dragY_ = event->position().toPoint().y();
    DragScroll();
    if (dragY_ < 0 || dragY_ >= viewport()->height())
        dragTimer_.start();
    else
        dragTimer_.stop();
}

void CRenumView::DragScroll() { input_.Drag(input_.DragRow(TopRow(), dragY_, RowHeight())); }

void CRenumView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragTimer_.stop();
    input_.Release();
}

void CRenumView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void CRenumView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

}  // namespace tavrin
