#include "core/RenumberRecords.h"

#include <cassert>
#include <new>

namespace tavrin {

static_assert(kMaxLineBytes <= UINT16_MAX);

void RenumberRecords::Reserve(std::size_t lines) {
    try {
        words_.reserve(lines);
    } catch (const std::bad_alloc&) {
        complete_ = false;
    }
}

bool RenumberRecords::Note(const CListCtrl::TailEdit& edit, std::string_view text) {
    if (!complete_) return false;
    Counts counts;
    std::string_view old;
    if (edit.keep != std::string_view::npos) {
        // Without resume the tail is the line's new end: the old bytes are all that followed keep.
        const std::size_t end = edit.resume == std::string_view::npos ? text.size() : edit.resume;
        assert(edit.keep <= end && end <= text.size() && !edit.tail.empty() &&
               edit.keep + edit.tail.size() <= kMaxLineBytes);
        old = std::string_view(text.data() + edit.keep, end - edit.keep);
        counts = {text.size() - end, edit.tail.size(), old.size()};
    }
    try {
        const Word word = WordOf(counts, old);
        words_.push_back(word);
        if (word == kSpilled) {
            for (const std::size_t count : {counts.following, counts.newLength, counts.oldLength}) {
                spill_.push_back(static_cast<char>(count & 0xFF));
                spill_.push_back(static_cast<char>(count >> 8));
            }
        }
        if (word != kNoNumber && !HoldsOld(word, counts)) spill_.insert(spill_.end(), old.begin(), old.end());
    } catch (const std::bad_alloc&) {
        complete_ = false;
    }
    return complete_;
}

RenumberRecords::Word RenumberRecords::WordOf(const Counts& counts, std::string_view old) {
    if (counts.newLength == 0) return kNoNumber;
    if (counts.following > kShortFollowing || counts.newLength > kShortNew || old.empty() || old.size() > kShortOld)
        return kSpilled;
    Word word = static_cast<Word>(counts.following << 6 | (counts.newLength - 1) << 3 | (old.size() - 1));
    if (HoldsOld(word, counts)) {
        for (std::size_t i = 0; i < old.size(); ++i) word |= Word{static_cast<unsigned char>(old[i])} << 8 * (i + 1);
    }
    return word;
}

RenumberRecords::Counts RenumberRecords::CountsOf(Word word) {
    return {word >> 6 & 3u, (word >> 3 & 7u) + 1, (word & 7u) + 1};
}

RenumberRecords::Counts RenumberRecords::ReadSpilled(const char*& at) {
    Counts counts;
    for (std::size_t* count : {&counts.following, &counts.newLength, &counts.oldLength}) {
        *count = static_cast<unsigned char>(at[0]) | std::size_t{static_cast<unsigned char>(at[1])} << 8;
        at += 2;
    }
    return counts;
}

void RenumberRecords::Revert(CListCtrl& list, const std::vector<LineRun>& selected) const {
    auto word = words_.begin();
    const char* spilled = spill_.data();
    for (const LineRun& run : selected) {
        for (int line = run.first; line <= run.last; ++line, ++word) {
            assert(word != words_.end());
            if (*word == kNoNumber) continue;
            const Counts counts = *word == kSpilled ? ReadSpilled(spilled) : CountsOf(*word);
            char held[kHeldOld];
            const char* old = held;
            if (HoldsOld(*word, counts)) {
                for (std::size_t i = 0; i < counts.oldLength; ++i) held[i] = static_cast<char>(*word >> 8 * (i + 1));
            } else {
                old = spilled;
                spilled += counts.oldLength;
            }
            const std::size_t start = list.GetItemText(line).size() - counts.following - counts.newLength;
            list.EditItemTail(line, {start, {old, counts.oldLength}, start + counts.newLength});
        }
    }
}

}  // namespace tavrin
