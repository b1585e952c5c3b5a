#include "qt/view/LineViewAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "qt/view/LineRows.h"

namespace tavrin {

namespace {

// The line with the focus, whichever it is at the moment of asking. rows is the view,
// valid while the view is.
class FocusedLineAccessible : public QAccessibleInterface {
public:
    FocusedLineAccessible(QWidget* view, const LineRows& rows) : view_(view), rows_(rows) {}

    bool isValid() const override { return view_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ != nullptr ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && Row() >= 0 ? rows_.RowText(Row()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return Row() >= 0 ? rows_.RowOnScreen(Row()) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = state.selectable = true;
        state.focused = view_ != nullptr && view_->hasFocus();
        state.selected = Row() >= 0 && rows_.RowSelected(Row());
        return state;
    }

private:
    int Row() const { return view_ != nullptr ? rows_.FocusRow() : -1; }

    QPointer<QWidget> view_;
    const LineRows& rows_;
};

class LineViewAccessible : public QAccessibleWidget {
public:
    LineViewAccessible(QWidget* view, const LineRows& rows) : QAccessibleWidget(view, QAccessible::List), rows_(rows) {}
    ~LineViewAccessible() override {
        if (line_ != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(line_));
    }

    int childCount() const override { return rows_.FocusRow() >= 0 ? 1 : 0; }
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
    QAccessibleInterface* Line() const {
        if (line_ == nullptr) {
            line_ = new FocusedLineAccessible(widget(), rows_);
            QAccessible::registerAccessibleInterface(line_);
        }
        return line_;
    }

    const LineRows& rows_;
    mutable QAccessibleInterface* line_ = nullptr;
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    const auto* rows = dynamic_cast<const LineRows*>(object);
    return rows != nullptr ? new LineViewAccessible(static_cast<QWidget*>(object), *rows) : nullptr;
}

}  // namespace

void InstallLineViewAccessible() {
    static const bool installed = (QAccessible::installFactory(MakeInterface), true);
    (void)installed;
}

void NotifyLineViewFocus(QWidget* view, const LineRows& rows) {
    if (!QAccessible::isActive() || rows.FocusRow() < 0) return;
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(0);
    QAccessible::updateAccessibility(&event);
}

}  // namespace tavrin
