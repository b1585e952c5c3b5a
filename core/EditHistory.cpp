#include "core/EditHistory.h"

#include <algorithm>
#include <new>

namespace tavrin {

namespace {

constexpr std::uint32_t kSelectionBits = LVIS_SELECTED | LVIS_FOCUSED;

}  // namespace

std::size_t EditHistory::Step::Bytes() const {
    return sizeof(Step) + selection.capacity() * sizeof(Run) + focused.capacity() * sizeof(std::int32_t) +
           removed.Bytes() + oldRuns.BytesReserved();
}

template <class Command>
bool EditHistory::Record(CListCtrl& list, Kind kind, Command&& run) {
    Step step;
    step.kind = kind;
    documentBytes_ = std::max(documentBytes_, list.RecordBytes());
    try {
        NoteSelection(list, step);
    } catch (const std::bad_alloc&) {
        GiveUp();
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
    if (!changed) return false;
    // A step that cannot take the list back, or that would not fit even alone, leaves
    // no way back past it.
    if (step.incomplete || step.Bytes() > Limit()) {
        GiveUp();
        dropped_ = true;
    } else {
        Push(std::move(step));
    }
    return true;
}

bool EditHistory::MoveUp(CListCtrl& list) {
    return Record(list, Kind::MoveUp, [&list](Step*) { return tavrin::MoveUp(list); });
}

bool EditHistory::MoveDown(CListCtrl& list) {
    return Record(list, Kind::MoveDown, [&list](Step*) { return tavrin::MoveDown(list); });
}

bool EditHistory::DeleteLines(CListCtrl& list) {
    return Record(list, Kind::Delete, [&list](Step* step) {
        if (step != nullptr) {
            try {
                return list.DeleteItemsWithState(LVIS_SELECTED, &step->removed) > 0;
            } catch (const std::bad_alloc&) {
                step->incomplete = true;  // nothing was deleted: it is done without an undo
            }
        }
        return list.DeleteItemsWithState(LVIS_SELECTED) > 0;
    });
}

bool EditHistory::Renumber(CListCtrl& list, CodePage cp, const RenumberOptions& options) {
    return Record(list, Kind::Renumber, [&](Step* step) {
        if (step == nullptr) return tavrin::Renumber(list, cp, options);
        step->options = options;
        step->codePage = cp;
        step->oldRuns.Reserve(static_cast<std::size_t>(list.GetSelectedCount()));
        const bool changed = tavrin::Renumber(list, cp, options, &step->oldRuns);
        step->incomplete = !step->oldRuns.Complete();
        return changed;
    });
}

void EditHistory::NoteSelection(const CListCtrl& list, Step& step) {
    for (int line = -1; step.focused.size() < static_cast<std::size_t>(list.GetFocusedCount());) {
        line = list.GetNextItem(line, LVNI_FOCUSED);
        step.focused.push_back(line);
    }
    // The lines Delete removes carry their state words, and no line it leaves is selected.
    if (step.kind == Kind::Delete) return;
    const int count = list.GetItemCount();
    // All selected, as after Ctrl+A: one run, without a pass over tens of millions of lines.
    if (count > 0 && list.GetSelectedCount() == count) {
        step.selection.push_back({0, count - 1});
        return;
    }
    int first = -1;  // of the run the pass is in; a run is noted where it ends
    list.ForEachState([&](int i, std::uint32_t state) {
        const bool selected = (state & LVIS_SELECTED) != 0;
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

std::vector<EditHistory::Run> EditHistory::RunsOf(const CListCtrl::RemovedItems& removed) {
    std::vector<Run> runs;
    removed.ForEach([&runs](int i, std::uint32_t) {
        if (!runs.empty() && runs.back().last + 1 == i) runs.back().last = i;
        else runs.push_back({i, i});
    });
    runs.shrink_to_fit();
    return runs;
}

void EditHistory::PutSelectionBack(CListCtrl& list, const Step& step) {
    list.SetItemStateRange(0, list.GetItemCount() - 1, 0, kSelectionBits);
    for (const Run& run : step.selection) list.SetItemStateRange(run.first, run.last, LVIS_SELECTED, LVIS_SELECTED);
    for (const int line : step.focused) list.SetItemState(line, LVIS_FOCUSED, LVIS_FOCUSED);
}

void EditHistory::Revert(CListCtrl& list, Step& step) {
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
    case Kind::Renumber: step.oldRuns.Revert(list, step.selection); break;
    }
}

void EditHistory::RunAgain(CListCtrl& list, Step& step) {
    switch (step.kind) {
    case Kind::MoveUp: tavrin::MoveUp(list); break;
    case Kind::MoveDown: tavrin::MoveDown(list); break;
    case Kind::Delete:
        // The lines' records as they are now: undoing the steps before may have given
        // a line's text another place. The room is there from the first time.
        list.DeleteItemsWithState(LVIS_SELECTED, &step.removed);
        step.selection.clear();
        step.selection.shrink_to_fit();
        break;
    case Kind::Renumber: tavrin::Renumber(list, step.codePage, step.options); break;
    }
}

void EditHistory::Undo(CListCtrl& list) {
    if (!CanUndo()) return;
    Step& step = steps_[done_ - 1];
    const std::size_t bytes = step.Bytes();
    // Delete's lines are selected again as runs: once put back, they are the list's.
    std::vector<Run> deleted = step.kind == Kind::Delete ? RunsOf(step.removed) : std::vector<Run>();
    CListCtrl::UpdateBatch batch(list);
    Revert(list, step);
    if (step.kind == Kind::Delete) step.selection = std::move(deleted);
    bytes_ = bytes_ - bytes + step.Bytes();
    PutSelectionBack(list, step);
    const int shown = step.focused.empty() ? list.GetNextItem(-1, LVNI_SELECTED) : step.focused.front();
    if (shown >= 0) list.EnsureVisible(shown, true);
    --done_;
}

void EditHistory::Redo(CListCtrl& list) {
    if (!CanRedo()) return;
    Step& step = steps_[done_];
    const std::size_t bytes = step.Bytes();
    CListCtrl::UpdateBatch batch(list);
    PutSelectionBack(list, step);
    RunAgain(list, step);
    bytes_ = bytes_ - bytes + step.Bytes();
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
    while (bytes_ > Limit() && !steps_.empty()) {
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
    documentBytes_ = 0;
}

}  // namespace tavrin
