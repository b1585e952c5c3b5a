#pragma once
// Keeps the selection and the focus in two places that must agree: the line list's
// state words (LVIS_SELECTED, LVIS_FOCUSED), which the editing commands read and
// move, and the view's QItemSelectionModel, which the user changes. Both directions
// work in row ranges, never one line at a time.
#include <QItemSelection>
#include <QObject>

#include "core/ListCtrl.h"

class QAbstractItemView;

namespace tavrin {

class LineModel;

class SelectionMirror : public QObject {
    Q_OBJECT
public:
    // view must use model and have its selection model already.
    SelectionMirror(CListCtrl& list, LineModel& model, QAbstractItemView& view);

    // True while the mirror itself writes state words: such changes are no news.
    bool WritingList() const { return writingList_; }

    // The state words of rows [first, last] changed: show that selection and focus.
    void ShowListRange(int first, int last);
    // The whole list is new (after a reset of the model): show all of it.
    void ShowWholeList();

private:
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous);

    // Runs of selected lines in [first, last], as row ranges.
    QItemSelection SelectedRuns(int first, int last) const;
    void ReplaceSelection(const QItemSelection& selection);
    void ShowFocus(int row);

    CListCtrl& list_;
    LineModel& model_;
    QAbstractItemView& view_;
    bool writingList_ = false;
    bool writingView_ = false;
};

}  // namespace tavrin
