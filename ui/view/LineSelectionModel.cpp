#include "ui/view/LineSelectionModel.h"

#include <algorithm>
#include <utility>

namespace tavrin {

namespace {

// Sets a flag for the lifetime of the guard.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag), old_(std::exchange(flag, true)) {}
    ~FlagGuard() { flag_ = old_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
    bool old_;
};

}  // namespace

LineSelectionModel::LineSelectionModel(CListCtrl& list, QAbstractItemModel* model, QObject* parent)
    : QItemSelectionModel(model, parent), list_(list) {
    connect(this, &QItemSelectionModel::currentChanged, this, &LineSelectionModel::OnCurrentChanged);
}

void LineSelectionModel::select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) {
    select(index.isValid() ? QItemSelection(index, index) : QItemSelection(), command);
}

void LineSelectionModel::select(const QItemSelection& selection,
                                QItemSelectionModel::SelectionFlags command) {
    if (command == NoUpdate) return;
    FlagGuard guard(writingList_);
    CListCtrl::UpdateBatch batch(list_);
    // A "current" selection replaces the previous one (Shift extending from the
    // anchor); any other commits it.
    if (command & Current)
        UndoExtension();
    else
        extension_.clear();
    const int last = list_.GetItemCount() - 1;
    if (command & Clear) list_.SetItemStateRange(0, last, 0, LVIS_SELECTED);
    if (!(command & (Select | Deselect | Toggle))) return;

    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid()) continue;
        const int top = std::max(range.top(), 0);
        const int bottom = std::min(range.bottom(), last);
        if (top > bottom) continue;
        if (command & Current) {
            SavedRun saved{top, std::vector<bool>(static_cast<std::size_t>(bottom - top + 1))};
            for (int row = top; row <= bottom; ++row) saved.selected[row - top] = IsLineSelected(row);
            extension_.push_back(std::move(saved));
        }
        if (command & Toggle) {
            for (int row = top; row <= bottom; ++row)
                list_.SetItemState(row, IsLineSelected(row) ? 0 : LVIS_SELECTED, LVIS_SELECTED);
        } else {
            list_.SetItemStateRange(top, bottom, (command & Select) ? LVIS_SELECTED : 0, LVIS_SELECTED);
        }
    }
}

void LineSelectionModel::UndoExtension() {
    // Latest first, so that overlapping runs end as they were before the first.
    for (auto run = extension_.rbegin(); run != extension_.rend(); ++run)
        for (std::size_t i = 0; i < run->selected.size(); ++i)
            list_.SetItemState(run->top + static_cast<int>(i), run->selected[i] ? LVIS_SELECTED : 0,
                               LVIS_SELECTED);
    extension_.clear();
}

void LineSelectionModel::clear() {
    select(QItemSelection(), Clear);
    QItemSelectionModel::clearCurrentIndex();
}

void LineSelectionModel::reset() {
    const QSignalBlocker blocker(this);
    extension_.clear();
    QItemSelectionModel::clearCurrentIndex();
}

void LineSelectionModel::OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous) {
    FlagGuard guard(writingList_);
    CListCtrl::UpdateBatch batch(list_);
    if (previous.isValid()) list_.SetItemState(previous.row(), 0, LVIS_FOCUSED);
    if (current.isValid()) list_.SetItemState(current.row(), LVIS_FOCUSED, LVIS_FOCUSED);
}

}  // namespace tavrin
