#include "core/RenumberRecords.h"

#include <cassert>
#include <new>

namespace tavrin {

void RenumberRecords::Reserve(std::size_t lines) {
    try {
        edits_.reserve(lines);
        oldBytes_.reserve(lines * kLikelyOldBytes);
    } catch (const std::bad_alloc&) {
        complete_ = false;
    }
}

bool RenumberRecords::Note(const CListCtrl::TailEdit& edit, std::string_view text) {
    if (!complete_) return false;
    try {
        if (edit.keep == std::string_view::npos) {
            edits_.emplace_back(0, 0, 0);
            return true;
        }
        // Without resume the tail is the line's new end: the old bytes are all that followed keep.
        const std::size_t end = edit.resume == std::string_view::npos ? text.size() : edit.resume;
        assert(edit.keep <= end && end <= text.size() && !edit.tail.empty() &&
               edit.keep + edit.tail.size() <= kMaxLineBytes);
        const std::string_view old = text.substr(edit.keep, end - edit.keep);
        oldBytes_.insert(oldBytes_.end(), old.begin(), old.end());
        edits_.emplace_back(edit.keep, edit.tail.size(), old.size());
    } catch (const std::bad_alloc&) {
        complete_ = false;
    }
    return complete_;
}

void RenumberRecords::Revert(CListCtrl& list, const std::vector<LineRun>& selected) const {
    const char* old = oldBytes_.data();
    auto edit = edits_.begin();
    for (const LineRun& run : selected) {
        for (int line = run.first; line <= run.last; ++line, ++edit) {
            assert(edit != edits_.end());
            if (edit->NewLength() == 0) continue;
            const std::size_t start = edit->Start();
            list.EditItemTail(line, {start, {old, edit->OldLength()}, start + edit->NewLength()});
            old += edit->OldLength();
        }
    }
}

}  // namespace tavrin
