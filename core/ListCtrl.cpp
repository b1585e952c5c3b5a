#include "core/ListCtrl.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <iterator>
#include <new>
#include <utility>

namespace tavrin {

int CListCtrl::GetNextItem(int item, unsigned flags) const {
    const std::uint32_t want = ((flags & LVNI_SELECTED) ? LVIS_SELECTED : 0) |
                               ((flags & LVNI_FOCUSED) ? LVIS_FOCUSED : 0);
    if ((want & LVIS_FOCUSED) != 0 && focused_ == 0) return -1;
    if (flags == LVNI_FOCUSED && item < 0 && focused_ == 1 && Valid(focusHint_) &&
        (items_[focusHint_].state & LVIS_FOCUSED) != 0)
        return focusHint_;
    const auto matches = [&](const Item& candidate) { return (candidate.state & want) == want; };
    const int count = GetItemCount();
    // Any start is accepted, the extremes of int included, without overflow.
    if ((flags & LVNI_ABOVE) != 0) {
        for (int i = item <= 0 ? -1 : std::min(item, count) - 1; i >= 0; --i)
            if (matches(items_[i])) return i;
        return -1;
    }
    for (int i = item < 0 ? 0 : (item >= count ? count : item + 1); i < count; ++i)
        if (matches(items_[i])) return i;
    return -1;
}

std::uint32_t CListCtrl::GetItemState(int item, std::uint32_t mask) const {
    return Valid(item) ? items_[item].state & mask : 0;
}

bool CListCtrl::SetItemText(int item, std::string_view text) { return EditItemTail(item, {0, text}); }

void CListCtrl::MoveToLargerRoom(Item& item, std::size_t keep, std::string_view tail, std::size_t resume,
                                 std::size_t rest) {
    // The old bytes stay valid in the arena, so a tail taken from them can still be copied.
    const std::size_t length = keep + tail.size() + rest;
    char* text = arena_.Allocate(length);
    if (keep != 0) std::memcpy(text, item.text, keep);
    if (!tail.empty()) std::memcpy(text + keep, tail.data(), tail.size());
    if (rest != 0) std::memcpy(text + keep + tail.size(), item.text + resume, rest);
    item.text = text;
    item.capacity = static_cast<std::uint16_t>(length);
    item.length = static_cast<std::uint16_t>(length);
}

bool CListCtrl::EditItemTail(int item, const TailEdit& edit) {
    if (!Valid(item) || edit.keep == std::string_view::npos) return false;
    ReplaceTail(items_[item], edit.keep, edit.tail, edit.resume);
    NoteChanged(item, item);
    return true;
}

bool CListCtrl::SetItemState(int item, std::uint32_t state, std::uint32_t mask) {
    if (!Valid(item)) return false;
    std::uint32_t& word = items_[item].state;
    Count(word, -1);
    word = (word & ~mask) | (state & mask);
    Count(word, 1);
    if ((word & LVIS_FOCUSED) != 0) focusHint_ = item;
    NoteChanged(item, item);
    return true;
}

void CListCtrl::SetItemStateRange(int first, int last, std::uint32_t state, std::uint32_t mask) {
    first = std::max(first, 0);
    last = std::min(last, GetItemCount() - 1);
    if (first > last) return;
    int selectedWere = 0, focusedWere = 0;
    for (int i = first; i <= last; ++i) {
        std::uint32_t& word = items_[i].state;
        selectedWere += (word & LVIS_SELECTED) != 0;
        focusedWere += (word & LVIS_FOCUSED) != 0;
        word = (word & ~mask) | (state & mask);
    }
    // Each bit of the mask is now in every item of the range as in state.
    const auto now = [&](std::uint32_t bit, int were) {
        return (mask & bit) == 0 ? were : (state & bit) != 0 ? last - first + 1 : 0;
    };
    selected_ += now(LVIS_SELECTED, selectedWere) - selectedWere;
    focused_ += now(LVIS_FOCUSED, focusedWere) - focusedWere;
    NoteChanged(first, last);
}

int CListCtrl::InsertItem(int index, std::string_view text) {
    if (index < 0 || index > GetItemCount()) return -1;
    if (index == GetItemCount()) {
        AppendItem(text);
        return index;
    }
    if (items_.size() == items_.capacity() || items_.size() >= kMostItems) MakeRoomForOneMore();
    items_.insert(items_.begin() + index, MakeItem(text, 0));
    NoteStructure();
    return index;
}

void CListCtrl::MakeRoomForOneMore() {
    if (items_.size() >= kMostItems) throw std::bad_alloc();
    if (items_.size() != items_.capacity()) return;
    // Grown four times over, a file's records are copied to a larger array less often;
    // what is reserved and not yet filled costs address space only. Where that much is
    // not to be had, an eighth more is taken: a file whose records fit is not refused
    // for the room that growing fourfold would have wanted.
    const std::size_t capacity = items_.capacity();
    try {
        items_.reserve(std::max<std::size_t>(1024, 4 * capacity));
    } catch (const std::bad_alloc&) {
        items_.reserve(capacity + capacity / 8 + 1);
    }
}

bool CListCtrl::DeleteItem(int item) {
    if (!Valid(item)) return false;
    Count(items_[item].state, -1);
    items_.erase(items_.begin() + item);
    NoteStructure();
    return true;
}

bool CListCtrl::DeleteAllItems() {
    items_.clear();
    items_.shrink_to_fit();
    arena_.Clear();
    selected_ = focused_ = 0;
    NoteStructure();
    return true;
}

int CListCtrl::DeleteItemsWithState(std::uint32_t mask, RemovedItems* removed) {
    const auto goes = [mask](const Item& item) { return (item.state & mask) != 0; };
    // The selected ones are counted already: a pass over every record saved.
    const auto going = static_cast<std::size_t>(
        mask == LVIS_SELECTED ? selected_ : std::count_if(items_.begin(), items_.end(), goes));
    if (going == 0) return 0;
    if (removed != nullptr && going > items_.size() - going) {
        // The fewer that stay are copied into the room removed may have from before.
        std::vector<Item>& staying = removed->records_;
        staying.clear();
        staying.reserve(items_.size() - going);
        std::copy_if(items_.begin(), items_.end(), std::back_inserter(staying),
                     [&goes](const Item& item) { return !goes(item); });
        items_.swap(staying);
        removed->lines_.clear();
        removed->mask_ = mask;
        Recount();
        NoteStructure();
        return static_cast<int>(going);
    }
    if (removed != nullptr) {
        removed->lines_.clear();
        removed->lines_.reserve(going);
        removed->records_.clear();
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (!goes(item)) {
            items_[kept++] = item;
            continue;
        }
        Count(item.state, -1);
        if (removed != nullptr)
            removed->lines_.push_back({item.text, static_cast<std::uint32_t>(i), item.length,
                                       static_cast<std::uint16_t>(item.state)});
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
    NoteStructure();
    return static_cast<int>(going);
}

void CListCtrl::RestoreItems(RemovedItems& removed) {
    if (!removed.records_.empty()) {
        // The records that stayed, as they are now, go back into their places in the
        // array as it was, which the list takes back; its own array is room for the
        // next sweep.
        std::size_t from = 0;
        for (Item& item : removed.records_)
            if ((item.state & removed.mask_) == 0) item = items_[from++];
        assert(from == items_.size());
        items_.swap(removed.records_);
        Recount();
        NoteStructure();
        return;
    }
    const std::vector<RemovedItem>& lines = removed.lines_;
    if (lines.empty()) return;
    const std::size_t total = items_.size() + lines.size();
    if (total > kMostItems) throw std::bad_alloc();
    items_.resize(total);
    // From the end backwards, so that every record moves once and none is overwritten
    // before it moved.
    std::size_t from = total - lines.size();
    auto back = lines.rbegin();
    for (std::size_t to = total; to-- > 0;) {
        if (back != lines.rend() && back->index == to) {
            items_[to] = Item{back->text, back->length, back->length, back->state};
            Count(back->state, 1);
            ++back;
        } else {
            items_[to] = items_[--from];
        }
    }
    NoteStructure();
}

void CListCtrl::Recount() {
    selected_ = focused_ = 0;
    for (const Item& item : items_) Count(item.state, 1);
}

void CListCtrl::MoveItem(int from, int to) {
    if (!Valid(from) || !Valid(to) || from == to) return;
    const Item moving = items_[from];
    const auto at = [this](int i) { return items_.begin() + i; };
    if (from < to) std::move(at(from + 1), at(to + 1), at(from));
    else std::move_backward(at(to), at(from), at(from + 1));
    items_[to] = moving;
    NoteChanged(std::min(from, to), std::max(from, to));
}

bool CListCtrl::EnsureVisible(int item, bool /*partialOk*/) {
    if (!Valid(item)) return false;
    pending_.ensureVisible = item;
    if (batchDepth_ == 0) Flush();
    return true;
}

void CListCtrl::ReplaceAll(CListCtrl&& other) {
    if (&other == this) return;
    items_ = std::move(other.items_);
    arena_ = std::move(other.arena_);
    selected_ = std::exchange(other.selected_, 0);
    focused_ = std::exchange(other.focused_, 0);
    focusHint_ = std::exchange(other.focusHint_, -1);
    other.items_.clear();
    other.arena_.Clear();
    NoteStructure();
}

void CListCtrl::NoteChanged(int first, int last) {
    if (pending_.firstChanged < 0) {
        pending_.firstChanged = first;
        pending_.lastChanged = last;
    } else {
        pending_.firstChanged = std::min(pending_.firstChanged, first);
        pending_.lastChanged = std::max(pending_.lastChanged, last);
    }
    if (batchDepth_ == 0) Flush();
}

void CListCtrl::Flush() {
    ListChange change = std::exchange(pending_, ListChange{});
    if (change.structure) change.firstChanged = change.lastChanged = -1;
    if (observer_ != nullptr && !change.empty()) observer_->OnListChanged(change);
}

}  // namespace tavrin
