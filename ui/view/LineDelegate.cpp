#include "ui/view/LineDelegate.h"

#include <QApplication>

#include "ui/view/LineModel.h"

namespace tavrin {

void LineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem row(option);
    row.state.setFlag(QStyle::State_Selected, index.data(LineModel::SelectedRole).toBool());
    QStyledItemDelegate::paint(painter, row, index);
}

QSize LineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The view takes every row's height from the first row. A character of that line
    // that the font lacks is drawn from a taller fallback font, which must not make all
    // rows taller: the height is that of a row of the font's own characters.
    QStyleOptionViewItem row(option);
    initStyleOption(&row, index);
    row.text = QStringLiteral("0");
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    const int height = style->sizeFromContents(QStyle::CT_ItemViewItem, &row, QSize(), option.widget).height();
    return {QStyledItemDelegate::sizeHint(option, index).width(), height};
}

}  // namespace tavrin
