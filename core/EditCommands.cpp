#include "core/EditCommands.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "core/DigitRun.h"
#include "core/RenumberRecords.h"

namespace tavrin {

namespace {

// Whether a line whose last digit run is run is given a number: a run that begins
// past the limit (in a line not yet cut to it) counts as none.
bool TakesNumber(const DigitRun& run) { return run.start != std::string_view::npos && run.start < kMaxLineBytes; }

// How a line is renumbered: its last digit run gives way to number, and the rest of the
// line stays where it follows; or, where the line would outgrow the limit, the number
// and the rest are written into buffer, cut so that the whole line keeps to the limit
// without splitting a character. With keepWidth the number is zero-padded after its
// sign to the run's width, as %0*d pads, in buffer. run is the line's last digit run,
// one that takes a number.
CListCtrl::TailEdit RenumberEdit(std::string_view line, const DigitRun& run, CodePage cp, std::string_view number,
                                 bool keepWidth, char* buffer) {
    const std::size_t width = keepWidth ? std::min(run.end - run.start, kMaxLineBytes) : 0;
    if (width > number.size()) {
        const std::size_t sign = number.front() == '-' ? 1 : 0;
        const std::size_t pad = width - number.size();
        std::memcpy(buffer, number.data(), sign);
        std::memset(buffer + sign, '0', pad);
        std::memcpy(buffer + sign + pad, number.data() + sign, number.size() - sign);
        number = std::string_view(buffer, width);
    }
    // Not line.substr(run.end, ...): run.end lies within the line, and the range check
    // kept substr out of line in the editor's build, a call a line.
    std::string_view rest = line;
    rest.remove_prefix(run.end);
    rest = rest.substr(0, kMaxLineBytes);
    const std::size_t room = kMaxLineBytes - run.start;
    if (number.size() + rest.size() <= room) return {run.start, number, run.end};
    // The tail begins on a character boundary of the line, so cutting it on its own
    // boundaries cuts the line on the line's.
    std::memmove(buffer, number.data(), number.size());
    std::memcpy(buffer + number.size(), rest.data(), rest.size());
    const std::string_view tail(buffer, number.size() + rest.size());
    return {run.start, tail.substr(0, CutAtCharBoundary(cp, tail, room))};
}

}  // namespace

// Both moves go by runs of selected lines: exchanging each selected line with the one
// above it, from the top down (or below it, from the bottom up), moves the line next to
// a run to its other end, and turns a run at the edge of the list within itself. One
// move of a record per run does the same, and scrolls to where the last exchange would.

bool MoveUp(CListCtrl& list) {
    CListCtrl::UpdateBatch batch(list);
    bool changed = false;
    for (int first = list.GetNextItem(-1, LVNI_SELECTED); first >= 0;) {
        int last = first, next = list.GetNextItem(first, LVNI_SELECTED);
        while (next == last + 1) next = list.GetNextItem(last = next, LVNI_SELECTED);
        const int above = first > 0 ? first - 1 : first;
        if (above < last) {
            list.MoveItem(above, last);
            list.EnsureVisible(last - 1, true);
            changed = true;
        }
        first = next;
    }
    return changed;
}

bool MoveDown(CListCtrl& list) {
    CListCtrl::UpdateBatch batch(list);
    bool changed = false;
    const int count = list.GetItemCount();
    for (int last = list.GetNextItem(count, LVNI_SELECTED | LVNI_ABOVE); last >= 0;) {
        int first = last, next = list.GetNextItem(last, LVNI_SELECTED | LVNI_ABOVE);
        while (next >= 0 && next == first - 1) next = list.GetNextItem(first = next, LVNI_SELECTED | LVNI_ABOVE);
        const int below = last < count - 1 ? last + 1 : last;
        if (below > first) {
            list.MoveItem(below, first);
            list.EnsureVisible(first + 1, true);
            changed = true;
        }
        last = next;
    }
    return changed;
}

bool DeleteLines(CListCtrl& list) {
    const bool removed = list.DeleteItemsWithState(LVIS_SELECTED) > 0;
    assert(list.GetNextItem(-1, LVNI_SELECTED) == -1);
    return removed;
}

LineNumberer::LineNumberer(const RenumberOptions& options) : options_(options), counter_(options.start) {}

CListCtrl::TailEdit LineNumberer::Edit(std::string_view line, CodePage cp) {
    const DigitRun run = LastDigitRun(line, cp);
    if (!TakesNumber(run)) return {};
    // The counter moves on once the line before took its text, which the list has written by now.
    if (counted_) counter_.Advance(options_.step);
    counted_ = true;
    return RenumberEdit(line, run, cp, counter_.Text(), options_.keepWidth, buffer_);
}

bool LineNumberer::Pieces(std::string_view line, CodePage cp, NumberedLine& numbered) {
    const CListCtrl::TailEdit edit = Edit(line, cp);
    if (edit.keep == std::string_view::npos) return false;
    const std::string_view rest = edit.resume == std::string_view::npos ? "" : line.substr(edit.resume);
    numbered = {line.substr(0, edit.keep), edit.tail, rest};
    return true;
}

std::string_view NumberedLine::Joined(char* buffer) const {
    if (number.empty() && rest.empty()) return head;
    char* end = std::copy(head.begin(), head.end(), buffer);
    end = std::copy(number.begin(), number.end(), end);
    end = std::copy(rest.begin(), rest.end(), end);
    return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
}

bool TakesNumber(std::string_view line, CodePage cp) { return TakesNumber(LastDigitRun(line, cp)); }

bool Renumber(CListCtrl& list, CodePage cp, const RenumberOptions& options, RenumberRecords* records) {
    CListCtrl::UpdateBatch batch(list);
    LineNumberer numberer(options);
    bool numbered = false;
    int last = -1;
    list.EditItemTails(LVIS_SELECTED, [&](int line, std::string_view text) {
        last = line;
        const CListCtrl::TailEdit edit = numberer.Edit(text, cp);
        if (records != nullptr && !records->Note(edit, text)) records = nullptr;
        numbered = numbered || edit.keep != std::string_view::npos;
        return edit;
    });
    // Every selected line is scrolled to in turn: the last one stays in view.
    if (last >= 0) list.EnsureVisible(last, true);
    return numbered;
}

}  // namespace tavrin
