#include "core/ListInput.h"

#include <algorithm>
#include <initializer_list>

namespace tavrin {

ListInput::ListInput(CListCtrl& list) : list_(list) {}

template <class Change>
void ListInput::Write(int scrollTo, Change&& change) {
    writing_ = true;
    {
        CListCtrl::UpdateBatch batch(list_);
        change();
        if (scrollTo >= 0) list_.EnsureVisible(scrollTo, true);
    }
    writing_ = false;
}

void ListInput::SetFocus(int row) {
    if (focus_ == row) return;
    if (focus_ >= 0) list_.SetItemState(focus_, 0, LVIS_FOCUSED);
    if (row >= 0) list_.SetItemState(row, LVIS_FOCUSED, LVIS_FOCUSED);
    focus_ = row;
}

void ListInput::NoteSelected(int first, int last) {
    if (selectedLow_ > selectedHigh_) {
        selectedLow_ = first;
        selectedHigh_ = last;
    } else {
        selectedLow_ = std::min(selectedLow_, first);
        selectedHigh_ = std::max(selectedHigh_, last);
    }
}

void ListInput::ClearSelection() {
    extension_ = {};
    if (list_.GetSelectedCount() > 0) list_.SetItemStateRange(selectedLow_, selectedHigh_, 0, LVIS_SELECTED);
    selectedLow_ = 0;
    selectedHigh_ = -1;
}

void ListInput::SelectAlone(int row) {
    ClearSelection();
    list_.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    NoteSelected(row, row);
    SetFocus(row);
    anchor_ = row;
}

void ListInput::Flip(int row) {
    extension_ = {};
    const bool selected = list_.GetItemState(row, LVIS_SELECTED) != 0;
    list_.SetItemState(row, selected ? 0 : LVIS_SELECTED, LVIS_SELECTED);
    if (!selected) NoteSelected(row, row);
    SetFocus(row);
    anchor_ = row;
}

void ListInput::StartExtension(bool select, bool alone) {
    extension_ = {};
    extension_.active = true;
    extension_.select = select;
    extension_.alone = alone;
}

void ListInput::Cover(int from, int to) {
    Extension& e = extension_;
    const int high = anchor_ + static_cast<int>(e.above.size()) - 1;
    const int low = anchor_ - static_cast<int>(e.below.size());
    // Rows outside the selected range need not be read: they are not selected.
    const auto bit = [&](int row) {
        return row >= selectedLow_ && row <= selectedHigh_ && list_.GetItemState(row, LVIS_SELECTED) != 0;
    };
    const auto zeros = [](std::vector<bool>& bits, int from, int to) {
        if (from <= to) bits.resize(bits.size() + static_cast<std::size_t>(to - from + 1), false);
    };
    if (to > high) {
        const int first = high + 1;
        zeros(e.above, first, std::min(to, selectedLow_ - 1));
        for (int row = std::max(first, selectedLow_); row <= std::min(to, selectedHigh_); ++row)
            e.above.push_back(bit(row));
        zeros(e.above, std::max(first, selectedHigh_ + 1), to);
    }
    if (from < low) {
        const int first = low - 1;  // going down to from
        zeros(e.below, std::max(from, selectedHigh_ + 1), first);
        for (int row = std::min(first, selectedHigh_); row >= std::max(from, selectedLow_); --row)
            e.below.push_back(bit(row));
        zeros(e.below, from, std::min(first, selectedLow_ - 1));
    }
}

bool ListInput::SavedBit(int row) const {
    return row >= anchor_ ? extension_.above[static_cast<std::size_t>(row - anchor_)]
                          : extension_.below[static_cast<std::size_t>(anchor_ - 1 - row)];
}

void ListInput::Restore(int from, int to) {
    for (int row = from; row <= to; ++row) list_.SetItemState(row, SavedBit(row) ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

void ListInput::Extend(int end) {
    Extension& e = extension_;
    const int low = std::min(anchor_, end), high = std::max(anchor_, end);
    Cover(low, high);
    const std::uint32_t state = e.select ? LVIS_SELECTED : 0;
    const auto set = [&](int from, int to) {
        if (from > to) return;
        list_.SetItemStateRange(from, to, state, LVIS_SELECTED);
        if (e.select) NoteSelected(from, to);
    };
    if (e.end < 0) {
        set(low, high);
    } else {
        // Both ranges hold the anchor: only their ends differ.
        const int oldLow = std::min(anchor_, e.end), oldHigh = std::max(anchor_, e.end);
        if (oldLow < low) Restore(oldLow, low - 1);
        if (oldHigh > high) Restore(high + 1, oldHigh);
        set(low, std::min(high, oldLow - 1));
        set(std::max(low, oldHigh + 1), high);
    }
    e.end = end;
    SetFocus(end);
}

void ListInput::ExtendFromAnchor(int end, bool keepRest) {
    if (anchor_ < 0) anchor_ = focus_ >= 0 ? focus_ : end;
    // Gestures of one kind in a row go on with one extension, so that a shorter one
    // gives back what the longer took.
    const Extension& e = extension_;
    if (!e.active || !e.select || e.alone == keepRest) {
        if (!keepRest) ClearSelection();
        StartExtension(true, !keepRest);
    }
    Extend(end);
}

void ListInput::Press(int row, Modifiers modifiers) {
    const int count = list_.GetItemCount();
    dragging_ = false;
    typed_.clear();
    if (row < 0 || row >= count) {
        if (!modifiers.shift && !modifiers.ctrl) Write(-1, [&] { ClearSelection(); });
        return;
    }
    dragging_ = true;
    Write(row, [&] {
        if (modifiers.shift) return ExtendFromAnchor(row, modifiers.ctrl);
        if (modifiers.ctrl) {
            Flip(row);
            StartExtension(list_.GetItemState(row, LVIS_SELECTED) != 0, false);
        } else {
            SelectAlone(row);
            StartExtension(true, true);
        }
        Extend(row);
    });
}

void ListInput::Drag(int row) {
    if (!dragging_ || !extension_.active || row < 0) return;
    row = std::min(row, list_.GetItemCount() - 1);
    if (row < 0 || row == focus_) return;
    Write(row, [&] { Extend(row); });
}

namespace {

// The row under the pointer, however far beyond the rows there are: rounded down, so
// that a pointer just above the first row shown is on the row before it.
int RowUnder(int top, int y, int rowHeight) {
    return top + (y >= 0 ? y / rowHeight : -((rowHeight - 1 - y) / rowHeight));
}

}  // namespace

int ListInput::RowAt(int top, int y, int rowHeight) const {
    const int row = RowUnder(top, y, rowHeight);
    return row >= 0 && row < list_.GetItemCount() ? row : -1;
}

int ListInput::DragRow(int top, int y, int rowHeight) const {
    const int count = list_.GetItemCount();
    return count > 0 ? std::clamp(RowUnder(top, y, rowHeight), 0, count - 1) : -1;
}

int ListInput::Target(Key key) const {
    const int last = list_.GetItemCount() - 1;
    if (focus_ < 0) return key == Key::End ? last : 0;
    switch (key) {
    case Key::Up: return std::max(focus_ - 1, 0);
    case Key::Down: return std::min(focus_ + 1, last);
    case Key::PageUp: return std::max(focus_ - pageRows_, 0);
    case Key::PageDown: return std::min(focus_ + pageRows_, last);
    case Key::Home: return 0;
    case Key::End: return last;
    case Key::Space: break;
    }
    return focus_;
}

bool ListInput::KeyDown(Key key, Modifiers modifiers) {
    typed_.clear();
    if (list_.GetItemCount() == 0) return true;
    if (key == Key::Space) {
        if (focus_ < 0) return true;
        const int row = focus_;
        Write(row, [&] {
            if (modifiers.ctrl) return Flip(row);
            extension_ = {};
            list_.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
            NoteSelected(row, row);
            anchor_ = row;
        });
        return true;
    }
    const int row = Target(key);
    Write(row, [&] {
        if (modifiers.shift) {
            ExtendFromAnchor(row, modifiers.ctrl);
        } else if (modifiers.ctrl) {
            extension_ = {};
            SetFocus(row);
        } else {
            SelectAlone(row);
        }
    });
    return true;
}

int ListInput::Find(int start, const LineTest& test) const {
    const int count = list_.GetItemCount();
    for (int row = start; row < count; ++row)
        if (test(list_.GetItemText(row))) return row;
    for (int row = 0; row < start; ++row)
        if (test(list_.GetItemText(row))) return row;
    return -1;
}

void ListInput::Type(char32_t c, std::int64_t ms, std::int64_t interval, const MakeLineTest& makeTest) {
    const int count = list_.GetItemCount();
    if (count == 0) return;
    const bool fresh = typed_.empty() || ms - typedAt_ > interval;
    if (c == U' ' && fresh) {
        KeyDown(Key::Space, {});
        return;
    }
    typedAt_ = ms;
    // A new text is looked for from the line after the focus, a longer one from the
    // focus itself (which it may still start), the same character again from the next.
    bool next = false;
    if (fresh) {
        typed_.assign(1, c);
        next = focus_ >= 0;
    } else {
        typed_ += c;
    }
    std::u32string_view text = typed_;
    if (text.size() > 1 && std::all_of(text.begin(), text.end(), [&](char32_t t) { return t == text.front(); })) {
        text = text.substr(0, 1);
        next = true;
    }
    int start = focus_ >= 0 ? focus_ : 0;
    if (next) start = start + 1 < count ? start + 1 : 0;
    const LineTest test = makeTest(text);
    if (!test) return;
    const int row = Find(start, test);
    if (row >= 0) Write(row, [&] { SelectAlone(row); });
}

std::optional<ListInput::ScrollPosition> ListInput::ScrollAfter(const ListChange& change) const {
    if (!change.structure) return std::nullopt;
    return keptScroll_.value_or(ScrollPosition{});
}

void ListInput::KeepingScroll(ScrollPosition kept, const std::function<void()>& command) {
    keptScroll_ = kept;
    command();
    keptScroll_.reset();
}

void ListInput::OnListChanged(const ListChange& change) {
    if (writing_) return;
    const int count = list_.GetItemCount();
    if (change.structure) {
        extension_ = {};
        dragging_ = false;
        typed_.clear();
        focus_ = list_.GetNextItem(-1, LVNI_FOCUSED);
        anchor_ = focus_;
        selectedLow_ = 0;
        selectedHigh_ = count - 1;
        return;
    }
    if (change.firstChanged < 0) return;
    const int first = change.firstChanged, last = std::min(change.lastChanged, count - 1);
    if (first > last) return;
    NoteSelected(first, last);
    // The focus can only have gone where the change was, and only from there.
    const int old = focus_;
    if (old < 0 || (old >= first && old <= last)) {
        const auto focused = [&](int row) {
            return row >= first && row <= last && list_.GetItemState(row, LVIS_FOCUSED) != 0;
        };
        // A move takes it one place, mostly; a look at all the changed rows is the last resort.
        focus_ = -1;
        for (const int row : {old, old - 1, old + 1})
            if (old >= 0 && focused(row)) focus_ = row;
        for (int row = first; focus_ < 0 && row <= last; ++row)
            if (focused(row)) focus_ = row;
    }
    // The anchor moves as far as the focus line did; rows Shift had selected stay the
    // rows a Shift gesture takes back.
    const bool extended = extension_.active && extension_.select && extension_.end >= 0;
    extension_ = {};
    if (old >= 0 && focus_ >= 0 && anchor_ >= 0) anchor_ = std::clamp(anchor_ + focus_ - old, 0, count - 1);
    if (focus_ < 0) anchor_ = -1;
    if (extended && focus_ >= 0 && anchor_ >= 0) {
        StartExtension(true, false);
        extension_.above.assign(static_cast<std::size_t>(std::max(focus_ - anchor_, 0) + 1), false);
        extension_.below.assign(static_cast<std::size_t>(std::max(anchor_ - focus_, 0)), false);
        extension_.end = focus_;
    }
}

}  // namespace tavrin
