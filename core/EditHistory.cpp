#include "core/EditHistory.h"

#include <algorithm>
#include <new>

namespace tavrin {

namespace {

constexpr std::uint32_t kSelectionBits = LVIS_SELECTED | LVIS_FOCUSED;

}  // namespace

std::size_t EditHistory::Step::Bytes() const {
    return sizeof(Step) + selection.capacity() * sizeof(Run) + focused.capacity() * sizeof(std::int32_t) +
           removed.capacity() * sizeof(CListCtrl::RemovedItem) + std::max(leastRecordBytes, oldRuns.BytesReserved());
}

template <class Prepare, class Command>
bool EditHistory::Record(CListCtrl& list, Kind kind, Prepare&& prepare, Command&& run) {
    Step step;
    step.kind = kind;
    // Renumber changes no state word, so its selection is noted after it ran, and only
    // where its step is kept: a pass over tens of millions of lines saved where not.
    const bool selectionAfter = kind == Kind::Renumber;
    // A step too large to be kept even alone (Delete or Renumber on tens of millions of
    // lines) is not noted at all, instead of noted and then dropped.
    bool tooLarge = false;
    try {
        prepare(step);
        tooLarge = step.Bytes() > byteLimit_;
        if (!tooLarge && !selectionAfter) NoteSelection(list, step);
    } catch (const std::bad_alloc&) {
        GiveUp();
        return run(nullptr);
    }
    if (tooLarge) {
        GiveUp();
        dropped_ = true;
        return run(nullptr);
    }
    bool changed = false;
    try {
        changed = run(&step);
    } catch (...) {
        // The list may be half changed: no step fits it any more.
        GiveUp();
        throw;
    }
    if (changed && !step.incomplete && selectionAfter) {
        try {
            NoteSelection(list, step);
        } catch (const std::bad_alloc&) {
            step.incomplete = true;
        }
    }
    if (step.incomplete) {
        GiveUp();
        dropped_ = true;
    } else if (changed) Push(std::move(step));
    return changed;
}

bool EditHistory::MoveUp(CListCtrl& list) {
    return Record(list, Kind::MoveUp, [](Step&) {}, [&list](Step*) { return tavrin::MoveUp(list); });
}

bool EditHistory::MoveDown(CListCtrl& list) {
    return Record(list, Kind::MoveDown, [](Step&) {}, [&list](Step*) { return tavrin::MoveDown(list); });
}

bool EditHistory::DeleteLines(CListCtrl& list) {
    return Record(
        list, Kind::Delete, [&list](Step& step) { step.removed.reserve(list.GetSelectedCount()); },
        [&list](Step* step) { return list.DeleteItemsWithState(LVIS_SELECTED, step ? &step->removed : nullptr) > 0; });
}

bool EditHistory::Renumber(CListCtrl& list, CodePage cp, const RenumberOptions& options) {
    const auto prepare = [&](Step& step) {
        step.options = options;
        step.codePage = cp;
        step.leastRecordBytes = static_cast<std::size_t>(list.GetSelectedCount()) * RenumberRecords::kLeastBytes;
    };
    const auto run = [&](Step* step) {
        if (step == nullptr) return tavrin::Renumber(list, cp, options);
        // Room for the records within the limit, besides what the step keeps already;
        // from here on the step counts the records as they are.
        step->leastRecordBytes = 0;
        step->oldRuns.Start(byteLimit_ - step->Bytes(), static_cast<std::size_t>(list.GetSelectedCount()));
        const bool changed = tavrin::Renumber(list, cp, options, &step->oldRuns);
        step->incomplete = !step->oldRuns.Complete();
        return changed;
    };
    return Record(list, Kind::Renumber, prepare, run);
}

void EditHistory::NoteSelection(const CListCtrl& list, Step& step) {
    const bool runs = step.kind != Kind::Delete;  // the lines Delete removes carry their state
    const int count = list.GetItemCount(), selectedLines = list.GetSelectedCount();
    if (!runs || selectedLines == 0 || selectedLines == count) {
        // Nothing to look for but the focus, which the list mostly knows.
        if (runs && selectedLines > 0) step.selection.push_back({0, count - 1});
        for (int i = list.GetNextItem(-1, LVNI_FOCUSED); i >= 0; i = list.GetNextItem(i, LVNI_FOCUSED))
            step.focused.push_back(i);
        return;
    }
    // One pass over the state words, which on a long list cost more to reach than to
    // read; a run is noted where it ends.
    int first = -1;  // of the run the pass is in
    list.ForEachState([&](int i, std::uint32_t state) {
        if (state & LVIS_FOCUSED) step.focused.push_back(i);
        const bool selected = state & LVIS_SELECTED;
        if (selected == (first >= 0)) return;
        if (selected) first = i;
        else {
            step.selection.push_back({first, i - 1});
            first = -1;
        }
    });
    if (first >= 0) step.selection.push_back({first, count - 1});
    step.selection.shrink_to_fit();
}

void EditHistory::PutSelectionBack(CListCtrl& list, const Step& step) {
    list.SetItemStateRange(0, list.GetItemCount() - 1, 0, kSelectionBits);
    for (const Run& run : step.selection) list.SetItemStateRange(run.first, run.last, LVIS_SELECTED, LVIS_SELECTED);
    for (const CListCtrl::RemovedItem& item : step.removed)
        list.SetItemState(static_cast<int>(item.index), item.state & LVIS_SELECTED, LVIS_SELECTED);
    for (const int line : step.focused) list.SetItemState(line, LVIS_FOCUSED, LVIS_FOCUSED);
}

void EditHistory::Revert(CListCtrl& list, const Step& step) {
    switch (step.kind) {
    // Move up took the line above each run of selected lines (the run's own first line
    // at the top) to the run's end; Move down the line below to its start. The runs are
    // apart, so each is put back on its own.
    case Kind::MoveUp:
        for (const Run& run : step.selection) list.MoveItem(run.last, run.first > 0 ? run.first - 1 : run.first);
        break;
    case Kind::MoveDown: {
        const int last = list.GetItemCount() - 1;
        for (const Run& run : step.selection) list.MoveItem(run.first, run.last < last ? run.last + 1 : run.last);
        break;
    }
    case Kind::Delete: list.RestoreItems(step.removed); break;
    case Kind::Renumber: step.oldRuns.Revert(list, step.codePage); break;
    }
}

void EditHistory::RunAgain(CListCtrl& list, Step& step) {
    switch (step.kind) {
    case Kind::MoveUp: tavrin::MoveUp(list); break;
    case Kind::MoveDown: tavrin::MoveDown(list); break;
    case Kind::Delete:
        // The lines' records as they are now: undoing the steps before may have given
        // a line's text another place. The room is there from the first time.
        step.removed.clear();
        list.DeleteItemsWithState(LVIS_SELECTED, &step.removed);
        break;
    case Kind::Renumber: tavrin::Renumber(list, step.codePage, step.options); break;
    }
}

void EditHistory::Undo(CListCtrl& list) {
    if (!CanUndo()) return;
    const Step& step = steps_[done_ - 1];
    CListCtrl::UpdateBatch batch(list);
    Revert(list, step);
    PutSelectionBack(list, step);
    const int shown = step.focused.empty() ? list.GetNextItem(-1, LVNI_SELECTED) : step.focused.front();
    if (shown >= 0) list.EnsureVisible(shown, true);
    --done_;
}

void EditHistory::Redo(CListCtrl& list) {
    if (!CanRedo()) return;
    Step& step = steps_[done_];
    CListCtrl::UpdateBatch batch(list);
    PutSelectionBack(list, step);
    RunAgain(list, step);
    ++done_;
}

void EditHistory::Push(Step&& step) {
    // Steps undone go once another command runs.
    while (steps_.size() > done_) {
        bytes_ -= steps_.back().Bytes();
        steps_.pop_back();
    }
    if (savedAt_ > static_cast<std::ptrdiff_t>(done_)) savedAt_ = -1;
    bytes_ += step.Bytes();
    steps_.push_back(std::move(step));
    ++done_;
    while (bytes_ > byteLimit_ && !steps_.empty()) {
        bytes_ -= steps_.front().Bytes();
        steps_.pop_front();
        --done_;
        savedAt_ = savedAt_ > 0 ? savedAt_ - 1 : -1;
        dropped_ = true;
    }
}

void EditHistory::GiveUp() {
    dropped_ = dropped_ || !steps_.empty();
    steps_.clear();
    done_ = 0;
    bytes_ = 0;
    savedAt_ = -1;
}

void EditHistory::Clear() {
    steps_.clear();
    done_ = 0;
    bytes_ = 0;
    savedAt_ = 0;
    dropped_ = false;
}

}  // namespace tavrin
