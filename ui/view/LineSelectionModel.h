#pragma once
// The view's selection model, keeping the selection where the editing commands read
// and move it: in the line list's state words (LVIS_SELECTED), not in ranges of its
// own. Each selection the view makes (a click, Shift or Ctrl with a click or a key) is
// applied to the state words range by range, so its cost does not grow with the
// number of separate runs of selected lines. The current index is the line with
// LVIS_FOCUSED.
//
// The base class's own store stays empty: ask IsLineSelected, not isSelected() or
// selection().
#include <QItemSelectionModel>

#include <cstdint>
#include <vector>

#include "core/ListCtrl.h"

namespace tavrin {

class LineSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    LineSelectionModel(CListCtrl& list, QAbstractItemModel* model, QObject* parent = nullptr);

    bool IsLineSelected(int row) const { return list_.GetItemState(row, LVIS_SELECTED) != 0; }

    // True while this model writes state words itself.
    bool WritingList() const { return writingList_; }

    // The state words changed under a command: an extension in progress (Shift with
    // arrows or clicks) starts again from what the list holds now.
    void ForgetExtension() { extension_.clear(); }

    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
    void clear() override;
    // On a reset of the model only the current index goes: the list's state words are
    // already those of its new lines.
    void reset() override;

private:
    void OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    // Puts back the selected bits that the last "current" selection replaced.
    void UndoExtension();

    // The selected bits of rows from top on, as they were before the current extension.
    struct SavedRun {
        int top;
        std::vector<bool> selected;
    };

    CListCtrl& list_;
    std::vector<SavedRun> extension_;
    bool writingList_ = false;
};

}  // namespace tavrin
