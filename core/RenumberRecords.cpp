#include "core/RenumberRecords.h"

#include <cassert>
#include <new>

namespace tavrin {

void RenumberRecords::Reserve(std::size_t lines) {
    try {
        records_.reserve(lines);
    } catch (const std::bad_alloc&) {
        complete_ = false;
    }
}

bool RenumberRecords::Note(int line, const CListCtrl::TailEdit& edit, std::string_view text) {
    if (!complete_) return false;
    // Without resume the tail is the line's new end: the old bytes are all that followed keep.
    const std::size_t end = edit.resume == std::string_view::npos ? text.size() : edit.resume;
    assert(line >= 0 && edit.keep <= end && end <= text.size() && edit.keep + edit.tail.size() <= kMaxLineBytes);
    const std::string_view old = text.substr(edit.keep, end - edit.keep);
    try {
        oldBytes_.insert(oldBytes_.end(), old.begin(), old.end());
        records_.emplace_back(static_cast<std::size_t>(line), edit.keep, edit.tail.size(), old.size());
    } catch (const std::bad_alloc&) {
        complete_ = false;
    }
    return complete_;
}

void RenumberRecords::Revert(CListCtrl& list) const {
    const char* old = oldBytes_.data();
    for (const Record& record : records_) {
        const std::size_t start = record.Start();
        list.EditItemTail(static_cast<int>(record.line), {start, {old, record.OldLength()}, start + record.NewLength()});
        old += record.OldLength();
    }
}

}  // namespace tavrin
