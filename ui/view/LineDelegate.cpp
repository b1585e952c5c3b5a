#include "ui/view/LineDelegate.h"

#include "ui/view/LineModel.h"

namespace tavrin {

void LineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem row(option);
    row.state.setFlag(QStyle::State_Selected, index.data(LineModel::SelectedRole).toBool());
    QStyledItemDelegate::paint(painter, row, index);
}

}  // namespace tavrin
