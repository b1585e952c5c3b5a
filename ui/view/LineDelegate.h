#pragma once
// Draws a row as selected when its line's state word says so (LineModel::SelectedRole),
// whatever the selection model's own store holds, in rows one line of the view's font
// tall.
#include <QStyledItemDelegate>

namespace tavrin {

class LineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tavrin
