#include "ui/view/LineModel.h"

#include "ui/view/LinePrefix.h"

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

QModelIndexList LineModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                 Qt::MatchFlags flags) const {
    std::optional<LinePrefix> prefix;
    if (role == Qt::DisplayRole && (flags & Qt::MatchTypeMask) == Qt::MatchStartsWith && start.isValid() &&
        value.typeId() == QMetaType::QString)
        prefix = LinePrefix::Encode(value.toString(), codePage_(), flags.testFlag(Qt::MatchCaseSensitive));
    if (!prefix) return QAbstractListModel::match(start, role, value, hits, flags);

    // From start to the end, then, wrapping, from the top to just before start.
    QModelIndexList found;
    const int count = rowCount();
    const auto search = [&](int from, int to) {
        for (int row = from; row < to && (hits < 0 || found.size() < hits); ++row)
            if (prefix->StartsLine(list_.GetItemText(row))) found.append(index(row));
    };
    search(start.row(), count);
    if (flags.testFlag(Qt::MatchWrap)) search(0, start.row());
    return found;
}

}  // namespace tavrin
