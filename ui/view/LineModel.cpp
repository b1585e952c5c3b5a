#include "ui/view/LineModel.h"

namespace tavrin {

LineModel::LineModel(const CListCtrl& list, std::function<CodePage()> codePage, QObject* parent)
    : QAbstractListModel(parent), list_(list), codePage_(std::move(codePage)) {}

void LineModel::RowsChanged(int first, int last) {
    if (first > last) return;
    emit dataChanged(index(first), index(last), {Qt::DisplayRole, SelectedRole});
}

void LineModel::Reload() {
    beginResetModel();
    endResetModel();
}

int LineModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list_.GetItemCount();
}

QVariant LineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == SelectedRole) return list_.GetItemState(index.row(), LVIS_SELECTED) != 0;
    if (role != Qt::DisplayRole) return {};
    decoder_.SetCodePage(codePage_());
    return decoder_.Decode(list_.GetItemText(index.row()));
}

Qt::ItemFlags LineModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace tavrin
