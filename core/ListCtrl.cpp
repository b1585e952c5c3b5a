#include "core/ListCtrl.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>
#include <utility>

namespace tavrin {

namespace {

std::string_view FromCString(const char* text) {
    if (text == nullptr) return {};
    return std::string_view(text, strnlen(text, kMaxLineBytes));
}

}  // namespace

int CListCtrl::GetNextItem(int nItem, unsigned nFlags) const {
    const std::uint32_t want = ((nFlags & LVNI_SELECTED) ? LVIS_SELECTED : 0) |
                               ((nFlags & LVNI_FOCUSED) ? LVIS_FOCUSED : 0);
    const auto matches = [&](const Item& item) { return (item.state & want) == want; };
    const int count = GetItemCount();
    // Any start is accepted, the extremes of int included, without overflow.
    const bool above = (nFlags & LVNI_ABOVE) != 0;
    const int start = above ? (nItem <= 0 ? -1 : std::min(nItem, count) - 1)
                            : (nItem < 0 ? 0 : (nItem >= count ? count : nItem + 1));
    if (want & LVIS_FOCUSED) {
        if (focused_ == 0) return -1;
        if (const int focus = OnlyFocused(); focus >= 0) {
            const bool ahead = above ? focus <= start : focus >= start;
            return ahead && matches(items_[focus]) ? focus : -1;
        }
    }
    const auto found = [&](int i) {
        if (want & LVIS_FOCUSED) focusSeen_ = i;
        return i;
    };
    if (above) {
        for (int i = start; i >= 0; --i)
            if (matches(items_[i])) return found(i);
        return -1;
    }
    for (int i = start; i < count; ++i)
        if (matches(items_[i])) return found(i);
    return -1;
}

int CListCtrl::OnlyFocused() const {
    const bool seen = focused_ == 1 && Valid(focusSeen_) && (items_[focusSeen_].state & LVIS_FOCUSED) != 0;
    return seen ? focusSeen_ : -1;
}

std::uint32_t CListCtrl::GetItemState(int nItem, std::uint32_t nMask) const {
    return Valid(nItem) ? items_[nItem].state & nMask : 0;
}

int CListCtrl::GetItemText(int nItem, int /*nSubItem*/, char* lpszText, int nLen) const {
    if (lpszText == nullptr || nLen <= 0) return 0;
    const std::string_view text = GetItemText(nItem);
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(nLen - 1));
    if (n != 0) std::memcpy(lpszText, text.data(), n);
    lpszText[n] = '\0';
    return static_cast<int>(n);
}

bool CListCtrl::SetItem(int nItem, int /*nSubItem*/, unsigned nMask, const char* lpszItem,
                        int /*nImage*/, std::uint32_t nState, std::uint32_t nStateMask,
                        long /*lParam*/) {
    if (!Valid(nItem)) return false;
    UpdateBatch batch(*this);
    if (nMask & LVIF_TEXT) SetItemText(nItem, FromCString(lpszItem));
    if (nMask & LVIF_STATE) SetItemState(nItem, nState, nStateMask);
    return true;
}

bool CListCtrl::SetItemText(int nItem, std::string_view text) { return EditItemTail(nItem, {0, text}); }

CListCtrl::Placement CListCtrl::Place(std::size_t length, std::size_t keep, std::string_view tail, std::size_t resume) {
    keep = std::min(keep, length);
    resume = std::clamp(resume, keep, length);
    tail = tail.substr(0, kMaxLineBytes - keep);
    const std::size_t rest = std::min(length - resume, kMaxLineBytes - keep - tail.size());
    assert(keep + tail.size() + rest <= kMaxLineBytes);
    return {keep, tail, resume, rest, keep + tail.size() + rest};
}

void CListCtrl::PlaceTail(Item& item, std::size_t keep, std::string_view tail, std::size_t resume) {
    const Placement at = Place(item.length, keep, tail, resume);
    if (at.length <= item.capacity) return WriteInPlace(item, at);
    // Too long for the item's room. The old bytes stay valid in the arena, so a tail
    // taken from them can still be copied.
    char* text = arena_.Allocate(at.length);
    if (at.keep != 0) std::memcpy(text, item.text, at.keep);
    if (!at.tail.empty()) std::memcpy(text + at.keep, at.tail.data(), at.tail.size());
    if (at.rest != 0) std::memcpy(text + at.keep + at.tail.size(), item.text + at.resume, at.rest);
    item.text = text;
    item.capacity = static_cast<std::uint16_t>(at.length);
    item.length = static_cast<std::uint16_t>(at.length);
}

bool CListCtrl::EditItemTail(int nItem, const TailEdit& edit) {
    if (!Valid(nItem) || edit.keep == std::string_view::npos) return false;
    ReplaceTail(items_[nItem], edit.keep, edit.tail, edit.resume);
    NoteChanged(nItem, nItem);
    return true;
}

bool CListCtrl::SetItemState(int nItem, std::uint32_t nState, std::uint32_t nStateMask) {
    if (!Valid(nItem)) return false;
    std::uint32_t& state = items_[nItem].state;
    const std::uint32_t old = state;
    state = (state & ~nStateMask) | (nState & nStateMask);
    Count(old, -1);
    Count(state, 1);
    if (state & LVIS_FOCUSED) focusSeen_ = nItem;
    NoteChanged(nItem, nItem);
    return true;
}

void CListCtrl::SetItemStateRange(int first, int last, std::uint32_t nState,
                                  std::uint32_t nStateMask) {
    first = std::max(first, 0);
    last = std::min(last, GetItemCount() - 1);
    if (first > last) return;
    int selectedWere = 0, focusedWere = 0;
    for (int i = first; i <= last; ++i) {
        std::uint32_t& state = items_[i].state;
        selectedWere += (state & LVIS_SELECTED) != 0;
        focusedWere += (state & LVIS_FOCUSED) != 0;
        state = (state & ~nStateMask) | (nState & nStateMask);
    }
    // Each bit of the mask is now in every item of the range as in nState.
    const auto now = [&](std::uint32_t bit, int were) {
        return (nStateMask & bit) == 0 ? were : (nState & bit) != 0 ? last - first + 1 : 0;
    };
    selected_ += now(LVIS_SELECTED, selectedWere) - selectedWere;
    focused_ += now(LVIS_FOCUSED, focusedWere) - focusedWere;
    NoteChanged(first, last);
}

int CListCtrl::InsertItem(unsigned nMask, int nItem, const char* lpszItem,
                          std::uint32_t /*nState*/, std::uint32_t /*nStateMask*/,
                          int /*nImage*/, long /*lParam*/) {
    return InsertItem(nItem, (nMask & LVIF_TEXT) ? FromCString(lpszItem) : std::string_view());
}

int CListCtrl::InsertItem(int nItem, std::string_view text) {
    if (nItem < 0 || nItem > GetItemCount()) return -1;
    if (nItem == GetItemCount()) {
        AppendItem(text);
        return nItem;
    }
    if (items_.size() == items_.capacity() || items_.size() >= kMostItems) MakeRoomForOneMore();
    items_.insert(items_.begin() + nItem, MakeItem(text, 0));
    NoteStructure();
    return nItem;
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

bool CListCtrl::DeleteItem(int nItem) {
    if (!Valid(nItem)) return false;
    Count(items_[nItem].state, -1);
    items_.erase(items_.begin() + nItem);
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

int CListCtrl::DeleteItemsWithState(std::uint32_t nMask, std::vector<RemovedItem>* removed) {
    const auto goes = [nMask](const Item& item) { return (item.state & nMask) != 0; };
    if (removed != nullptr) {
        // The selected ones are counted already: a pass over every record saved.
        const auto going = nMask == LVIS_SELECTED ? static_cast<std::ptrdiff_t>(selected_)
                                                  : std::count_if(items_.begin(), items_.end(), goes);
        removed->reserve(removed->size() + static_cast<std::size_t>(going));
    }
    std::size_t kept = 0;
    int selectedGone = 0, focusedGone = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (!goes(item)) {
            items_[kept++] = item;
            continue;
        }
        selectedGone += (item.state & LVIS_SELECTED) != 0;
        focusedGone += (item.state & LVIS_FOCUSED) != 0;
        if (removed != nullptr)
            removed->push_back({item.text, static_cast<std::uint32_t>(i), item.length,
                                static_cast<std::uint16_t>(item.state)});
    }
    const int gone = static_cast<int>(items_.size() - kept);
    if (gone == 0) return 0;
    selected_ -= selectedGone;
    focused_ -= focusedGone;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
    NoteStructure();
    return gone;
}

void CListCtrl::RestoreItems(const std::vector<RemovedItem>& removed) {
    if (removed.empty()) return;
    const std::size_t total = items_.size() + removed.size();
    if (total > kMostItems) throw std::bad_alloc();
    items_.resize(total);
    // From the end backwards, so that every record moves once and none is overwritten
    // before it moved.
    std::size_t from = total - removed.size();
    auto back = removed.rbegin();
    for (std::size_t to = total; to-- > 0;) {
        if (back != removed.rend() && back->index == to) {
            items_[to] = Item{back->text, back->length, back->length, back->state};
            Count(back->state, 1);
            ++back;
        } else {
            items_[to] = items_[--from];
        }
    }
    NoteStructure();
}

void CListCtrl::MoveItem(int from, int to) {
    if (!Valid(from) || !Valid(to) || from == to) return;
    const Item moving = items_[from];
    const auto at = [this](int i) { return items_.begin() + i; };
    if (from < to) std::move(at(from + 1), at(to + 1), at(from));
    else std::move_backward(at(to), at(from), at(from + 1));
    items_[to] = moving;
    if (focusSeen_ == from) focusSeen_ = to;
    else if (from < to && focusSeen_ > from && focusSeen_ <= to) --focusSeen_;
    else if (to < from && focusSeen_ >= to && focusSeen_ < from) ++focusSeen_;
    NoteChanged(std::min(from, to), std::max(from, to));
}

bool CListCtrl::EnsureVisible(int nItem, bool /*bPartialOK*/) {
    if (!Valid(nItem)) return false;
    pending_.ensureVisible = nItem;
    if (batchDepth_ == 0) Flush();
    return true;
}

void CListCtrl::ReplaceAll(CListCtrl&& other) {
    if (&other == this) return;
    items_ = std::move(other.items_);
    arena_ = std::move(other.arena_);
    selected_ = std::exchange(other.selected_, 0);
    focused_ = std::exchange(other.focused_, 0);
    focusSeen_ = std::exchange(other.focusSeen_, -1);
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
