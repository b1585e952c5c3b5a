#include "ui/view/SelectionMirror.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/view/LineModel.h"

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

using RowRuns = std::vector<std::pair<int, int>>;

// The rows of selection within [first, last], as sorted, merged runs.
RowRuns RunsWithin(const QItemSelection& selection, int first, int last) {
    RowRuns runs;
    for (const QItemSelectionRange& range : selection) {
        const int top = std::max(range.top(), first);
        const int bottom = std::min(range.bottom(), last);
        if (top <= bottom) runs.emplace_back(top, bottom);
    }
    std::sort(runs.begin(), runs.end());
    RowRuns merged;
    for (const auto& run : runs) {
        if (!merged.empty() && run.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, run.second);
        else
            merged.push_back(run);
    }
    return merged;
}

}  // namespace

SelectionMirror::SelectionMirror(CListCtrl& list, LineModel& model, QAbstractItemView& view)
    : QObject(&view), list_(list), model_(model), view_(view) {
    QItemSelectionModel* selection = view_.selectionModel();
    connect(selection, &QItemSelectionModel::selectionChanged, this,
            &SelectionMirror::OnSelectionChanged);
    connect(selection, &QItemSelectionModel::currentChanged, this,
            &SelectionMirror::OnCurrentChanged);
}

void SelectionMirror::OnSelectionChanged(const QItemSelection& selected,
                                         const QItemSelection& deselected) {
    if (writingView_) return;
    FlagGuard guard(writingList_);
    CListCtrl::UpdateBatch batch(list_);
    for (const QItemSelectionRange& range : deselected)
        list_.SetItemStateRange(range.top(), range.bottom(), 0, LVIS_SELECTED);
    for (const QItemSelectionRange& range : selected)
        list_.SetItemStateRange(range.top(), range.bottom(), LVIS_SELECTED, LVIS_SELECTED);
}

void SelectionMirror::OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (writingView_) return;
    FlagGuard guard(writingList_);
    CListCtrl::UpdateBatch batch(list_);
    if (previous.isValid()) list_.SetItemState(previous.row(), 0, LVIS_FOCUSED);
    if (current.isValid()) list_.SetItemState(current.row(), LVIS_FOCUSED, LVIS_FOCUSED);
}

QItemSelection SelectionMirror::SelectedRuns(int first, int last) const {
    QItemSelection runs;
    int i = list_.GetNextItem(first - 1, LVNI_SELECTED);
    while (i >= 0 && i <= last) {
        int end = i;
        while (end < last && list_.GetItemState(end + 1, LVIS_SELECTED)) ++end;
        runs.append(QItemSelectionRange(model_.index(i), model_.index(end)));
        i = list_.GetNextItem(end, LVNI_SELECTED);
    }
    return runs;
}

void SelectionMirror::ShowListRange(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, list_.GetItemCount() - 1);
    if (first > last) return;
    FlagGuard guard(writingView_);
    QItemSelectionModel& selection = *view_.selectionModel();

    const QItemSelection inList = SelectedRuns(first, last);
    const QItemSelection inView = selection.selection();
    if (RunsWithin(inList, first, last) != RunsWithin(inView, first, last)) {
        // What the view shows outside [first, last] stays; inside, the list decides.
        QItemSelection next;
        for (const QItemSelectionRange& range : inView) {
            if (range.top() < first)
                next.append(QItemSelectionRange(model_.index(range.top()),
                                                model_.index(std::min(range.bottom(), first - 1))));
            if (range.bottom() > last)
                next.append(QItemSelectionRange(model_.index(std::max(range.top(), last + 1)),
                                                model_.index(range.bottom())));
        }
        next.append(inList);
        ReplaceSelection(next);
    }

    const int focused = list_.GetNextItem(first - 1, LVNI_FOCUSED);
    if (focused >= 0 && focused <= last) {
        ShowFocus(focused);
    } else if (const int current = selection.currentIndex().row(); current >= first && current <= last) {
        ShowFocus(-1);
    }
}

void SelectionMirror::ShowWholeList() {
    FlagGuard guard(writingView_);
    ReplaceSelection(SelectedRuns(0, list_.GetItemCount() - 1));
    ShowFocus(list_.GetNextItem(-1, LVNI_FOCUSED));
}

void SelectionMirror::ReplaceSelection(const QItemSelection& next) {
    // Clearing first and then selecting keeps each step linear in the number of
    // ranges: the selection model compares an old and a new selection range by range
    // only when neither is empty. The last, empty Select commits the new ranges, so a
    // later Shift-extension (a "current" selection) does not replace them.
    QItemSelectionModel& selection = *view_.selectionModel();
    selection.select(QItemSelection(), QItemSelectionModel::Clear);
    if (next.isEmpty()) return;
    selection.select(next, QItemSelectionModel::Select);
    selection.select(QItemSelection(), QItemSelectionModel::Select);
}

void SelectionMirror::ShowFocus(int row) {
    QItemSelectionModel& selection = *view_.selectionModel();
    if (selection.currentIndex().row() == row && (row >= 0) == selection.currentIndex().isValid()) return;
    // Moving the focus must not scroll: only the command's EnsureVisible does.
    const bool autoScroll = view_.hasAutoScroll();
    view_.setAutoScroll(false);
    if (row >= 0)
        selection.setCurrentIndex(model_.index(row), QItemSelectionModel::NoUpdate);
    else
        selection.clearCurrentIndex();
    view_.setAutoScroll(autoScroll);
}

}  // namespace tavrin
