#pragma once
// Undo and redo of the editing commands on one line list. A step keeps only what its
// command changed: the selection before it (as runs of lines), the lines Delete took
// out (their records, or the list's whole array of records handed over where most
// lines went; the texts stay in the list's arena), the bytes Renumber replaced and
// where (4 bytes a selected line, and old digits beyond three). Undo puts the lines, their
// order, their texts, the selection and the focus back as they were and scrolls the
// focused line into view; redo puts the selection back and runs the command again,
// which then does what it did. The steps together keep to a byte limit that follows
// the document: the larger of byteLimit and the most the list's records have taken
// since the history was cleared (and an eighth), so that a command on every line of
// any list can be undone. The oldest steps go first, and a step larger than the whole
// limit is not kept.
//
// The history belongs to the list's contents as they are: whatever replaces them
// (another file read in, the list emptied) must Clear it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "core/CodePage.h"
#include "core/EditCommands.h"
#include "core/ListCtrl.h"
#include "core/RenumberRecords.h"

namespace tavrin {

class EditHistory {
public:
    static constexpr std::size_t kDefaultByteLimit = std::size_t{256} << 20;
    explicit EditHistory(std::size_t byteLimit = kDefaultByteLimit) : byteLimit_(byteLimit) {}

    // The commands of EditCommands.h, each kept as a step when it changed anything.
    // Each returns what the command returns.
    bool MoveUp(CListCtrl& list);
    bool MoveDown(CListCtrl& list);
    bool DeleteLines(CListCtrl& list);
    bool Renumber(CListCtrl& list, CodePage cp, const RenumberOptions& options);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // Nothing where there is nothing to undo or redo. Throws std::bad_alloc, with the
    // list as it was, when Delete's lines find no room to come back.
    void Undo(CListCtrl& list);
    void Redo(CListCtrl& list);

    // Forgets every step; the list as it is now counts as saved.
    void Clear();
    // The list as it is now is what the file holds.
    void MarkSaved() { savedAt_ = static_cast<std::ptrdiff_t>(done_); }
    // Whether the list is as it was when last saved (or cleared).
    bool AtSavedState() const { return savedAt_ == static_cast<std::ptrdiff_t>(done_); }

    // Whether steps were dropped to keep to the limit since this was last asked.
    bool TakeDroppedNote() { return std::exchange(dropped_, false); }
    // Bytes the steps keep.
    std::size_t Bytes() const { return bytes_; }

private:
    enum class Kind { MoveUp, MoveDown, Delete, Renumber };
    using Run = LineRun;  // lines all selected
    struct Step {
        Kind kind = Kind::MoveUp;
        // Before the command; Delete's lines are in removed, and here while it is undone.
        std::vector<Run> selection;
        std::vector<std::int32_t> focused;  // before the command: one line, or none
        CListCtrl::RemovedItems removed;
        RenumberOptions options;
        CodePage codePage = CodePage::Cp932;
        RenumberRecords oldRuns;  // what each line Renumber rewrote held
        bool incomplete = false;  // no room to note what the command changed: no undo

        std::size_t Bytes() const;
    };

    // A step of kind: the selection is noted, then run(&step) runs the command and notes
    // in the step what else undoes it. Where there is no room to note the selection,
    // the history is given up and the command runs all the same, as run(nullptr).
    template <class Command>
    bool Record(CListCtrl& list, Kind kind, Command&& run);
    // The selection (as runs, but for Delete) and the focus of the list, into step.
    static void NoteSelection(const CListCtrl& list, Step& step);
    // Clears the selection and focus and sets those of step.
    static void PutSelectionBack(CListCtrl& list, const Step& step);
    static void Revert(CListCtrl& list, Step& step);
    // The runs of lines that removed took out, where they stood.
    static std::vector<Run> RunsOf(const CListCtrl::RemovedItems& removed);
    static void RunAgain(CListCtrl& list, Step& step);
    void Push(Step&& step);
    // An eighth over the records, for what a step notes besides them.
    std::size_t Limit() const { return std::max(byteLimit_, documentBytes_ + documentBytes_ / 8); }
    // Every step goes, and with them the way back to the saved state.
    void GiveUp();

    std::deque<Step> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are done, the rest undone
    std::ptrdiff_t savedAt_ = 0;  // done_ when saved; -1 when that state is gone
    std::size_t bytes_ = 0;
    std::size_t byteLimit_;
    std::size_t documentBytes_ = 0;  // the most the list's records took since Clear
    bool dropped_ = false;
};

}  // namespace tavrin
