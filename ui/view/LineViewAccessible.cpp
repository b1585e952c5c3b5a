#include "ui/view/LineViewAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>
#include <QWindow>

#include "ui/view/RenumView.h"

namespace tavrin {

namespace {

// The line with the focus, whichever it is at the moment of asking.
class FocusedLineAccessible : public QAccessibleInterface {
public:
    explicit FocusedLineAccessible(CRenumView* view) : view_(view) {}

    bool isValid() const override { return view_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ != nullptr ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && Row() >= 0 ? view_->RowText(Row()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (Row() < 0) return {};
        const QRect shown = view_->RowRect(Row()).intersected(view_->viewport()->rect());
        return {view_->viewport()->mapToGlobal(shown.topLeft()), shown.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = state.selectable = true;
        state.focused = view_ != nullptr && view_->hasFocus();
        state.selected = Row() >= 0 && view_->GetListCtrl().GetItemState(Row(), LVIS_SELECTED) != 0;
        return state;
    }

private:
    int Row() const { return view_ != nullptr ? view_->FocusRow() : -1; }

    QPointer<CRenumView> view_;
};

class LineViewAccessible : public QAccessibleWidget {
public:
    explicit LineViewAccessible(CRenumView* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~LineViewAccessible() override {
        if (line_ != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(line_));
    }

    int childCount() const override { return View()->FocusRow() >= 0 ? 1 : 0; }
    QAccessibleInterface* child(int index) const override { return index == 0 && childCount() ? Line() : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child == line_ ? 0 : -1;
    }
    QAccessibleInterface* focusChild() const override { return child(0); }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* line = child(0);
        return line != nullptr && line->rect().contains(x, y) ? line : nullptr;
    }

private:
    CRenumView* View() const { return static_cast<CRenumView*>(widget()); }
    QAccessibleInterface* Line() const {
        if (line_ == nullptr) {
            line_ = new FocusedLineAccessible(View());
            QAccessible::registerAccessibleInterface(line_);
        }
        return line_;
    }

    mutable QAccessibleInterface* line_ = nullptr;
};

QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("CRenumView") && object != nullptr && object->isWidgetType())
        return new LineViewAccessible(static_cast<CRenumView*>(object));
    return nullptr;
}

}  // namespace

void InstallLineViewAccessible() {
    static const bool installed = (QAccessible::installFactory(MakeInterface), true);
    (void)installed;
}

void NotifyLineViewFocus(CRenumView* view) {
    if (!QAccessible::isActive() || view->FocusRow() < 0) return;
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(0);
    QAccessible::updateAccessibility(&event);
}

}  // namespace tavrin
