#pragma once
// The line list: an ordered sequence of items, each a line of text (bytes, at most
// kMaxLineBytes, no NUL) and a 32-bit state word, offering the list-view operations
// the program performs, under their names and with their semantics:
//   - searches (GetNextItem) never yield their start, never wrap, and yield -1 for none;
//   - the state word travels whole;
//   - inserted items are not selected;
//   - no operation stores more than kMaxLineBytes bytes of text.
// Item records are small and fixed in size; texts live in a LineArena.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "core/LineArena.h"
#include "core/ListConstants.h"
#include "core/ListObserver.h"

namespace tavrin {

class CListCtrl {
    // 16 bytes. capacity is the room at text, which a shorter text leaves behind:
    // a line that shrinks and grows again reuses it instead of taking new bytes.
    struct Item {
        char* text;
        std::uint16_t length;
        std::uint16_t capacity;
        std::uint32_t state;
    };

public:
    CListCtrl() = default;
    CListCtrl(const CListCtrl&) = delete;
    CListCtrl& operator=(const CListCtrl&) = delete;

    // LVM_GETITEMCOUNT
    int GetItemCount() const { return static_cast<int>(items_.size()); }
    // LVM_GETSELECTEDCOUNT: kept up to date by every change, so asking costs nothing.
    int GetSelectedCount() const { return selected_; }
    int GetFocusedCount() const { return focused_; }

    // LVM_GETNEXTITEM. With LVNI_ABOVE the search goes towards index 0, otherwise
    // (LVNI_BELOW or neither) towards the end. With LVNI_SELECTED only selected items
    // count, with LVNI_FOCUSED only focused ones: none is looked for where the list
    // counts none.
    int GetNextItem(int item, unsigned flags) const;

    // LVM_GETITEMSTATE: the bits of the state word that mask asks for.
    std::uint32_t GetItemState(int item, std::uint32_t mask) const;

    // visit(index, state word) for each item in index order: one pass over the state
    // words, for those who note a whole list's selection.
    template <class Visit>
    void ForEachState(Visit&& visit) const {
        for (int i = 0, count = GetItemCount(); i < count; ++i) visit(i, items_[i].state);
    }

    // The text without a copy; valid until the item's text changes or the item goes.
    // Inline: a save writes every line.
    std::string_view GetItemText(int item) const {
        if (!Valid(item)) return {};
        return TextOf(items_[item]);
    }

    // Replaces the text (at most kMaxLineBytes of it are kept) and leaves the state word.
    bool SetItemText(int item, std::string_view text);

    // A new end for a line: its first keep bytes stay and tail follows them; keep is
    // npos to leave the line as it is. With resume, the line's own bytes from resume on
    // follow the tail (which then must not lie in them): the bytes [keep, resume) give
    // way to tail, and the rest is moved, not copied in from elsewhere.
    struct TailEdit {
        std::size_t keep = std::string_view::npos;
        std::string_view tail;
        std::size_t resume = std::string_view::npos;
    };
    // Edits the end of the item's text, leaving its beginning where it is; false for no
    // such item, or keep npos.
    bool EditItemTail(int item, const TailEdit& edit);
    // Edits the end of each item whose state has a bit of mask, in index order, as one
    // change: edit(index, text) says how, as EditItemTail would take it. One walk over
    // the records, where GetNextItem and EditItemTail would look each line up afresh.
    // edit changes nothing in the list itself. Where edit or the room for a longer line
    // fails, the lines edited before stay so, and are told.
    template <class Edit>
    void EditItemTails(std::uint32_t mask, Edit&& edit) {
        int first = -1, last = -1;
        try {
            for (int i = 0, count = GetItemCount(); i < count; ++i) {
                Item& item = items_[i];
                if ((item.state & mask) == 0) continue;
                const TailEdit tail = edit(i, TextOf(item));
                if (tail.keep == std::string_view::npos) continue;
                ReplaceTail(item, tail.keep, tail.tail, tail.resume);
                if (first < 0) first = i;
                last = i;
            }
        } catch (...) {
            if (first >= 0) NoteChanged(first, last);
            throw;
        }
        if (first >= 0) NoteChanged(first, last);
    }

    // The bits of mask in the item's state word become those of state.
    bool SetItemState(int item, std::uint32_t state, std::uint32_t mask);
    // The same state change for every item of [first, last]: one notification.
    void SetItemStateRange(int first, int last, std::uint32_t state, std::uint32_t mask);

    // Each item's selected bit becomes choose(index, text) (with add: or what it was),
    // and the focus moves to the first item chosen: one walk over the records, one
    // change told. Returns that item; -1, with the focus left where it was, for none.
    template <class Choose>
    int SelectWhere(Choose&& choose, bool add) {
        int chosen = -1, low = -1, high = -1;
        std::vector<int> focused;  // mostly one item, at most
        for (int i = 0, count = GetItemCount(); i < count; ++i) {
            Item& item = items_[i];
            const bool was = (item.state & LVIS_SELECTED) != 0;
            const bool picked = choose(i, TextOf(item));
            const bool now = picked || (add && was);
            if (picked && chosen < 0) chosen = i;
            if ((item.state & LVIS_FOCUSED) != 0) focused.push_back(i);
            if (now == was) continue;
            item.state ^= LVIS_SELECTED;
            selected_ += now ? 1 : -1;
            if (low < 0) low = i;
            high = i;
        }
        if (chosen >= 0) {
            for (const int i : focused) {
                items_[i].state &= ~LVIS_FOCUSED;
                low = low < 0 ? i : std::min(low, i);
                high = std::max(high, i);
            }
            items_[chosen].state |= LVIS_FOCUSED;
            focused_ += 1 - static_cast<int>(focused.size());
            focusHint_ = chosen;
            low = low < 0 ? chosen : std::min(low, chosen);
            high = std::max(high, chosen);
        }
        if (low >= 0) NoteChanged(low, high);
        return chosen;
    }

    // Inserts an unselected item at index (0..count); returns its index or -1. Throws
    // std::bad_alloc when there is no room for it.
    int InsertItem(int index, std::string_view text);
    // InsertItem at the end, inline: a reader appends each line of a file.
    void AppendItem(std::string_view text) {
        if (items_.size() == items_.capacity() || items_.size() >= kMostItems) MakeRoomForOneMore();
        items_.push_back(MakeItem(text, 0));
        NoteStructure();
    }

    bool DeleteItem(int item);
    bool DeleteAllItems();
    // An item DeleteItemsWithState took out, as an undo keeps it: 16 bytes, the text
    // staying where it was in the arena (which frees nothing before it is cleared).
    // Every list-view state bit lies in the low 16 bits of the word.
    struct RemovedItem {
        char* text;
        std::uint32_t index;  // where it stood before the sweep
        std::uint16_t length;
        std::uint16_t state;
    };
    static_assert(sizeof(RemovedItem) == 16);
    // The items one sweep of DeleteItemsWithState took out. Where fewer went than
    // stayed, their records are copied out with where each stood; where more went, the
    // list hands its whole array of records over as it was and keeps a copy of those
    // that stay. So no more than the smaller part is copied, and nothing when every
    // line goes.
    class RemovedItems {
    public:
        // The records' bytes (an array handed over counts its items, not its room).
        std::size_t Bytes() const {
            return lines_.capacity() * sizeof(RemovedItem) + records_.size() * sizeof(Item);
        }
        // visit(index, state) for each item that went, where it stood, in index order;
        // until RestoreItems puts them back.
        template <class Visit>
        void ForEach(Visit&& visit) const {
            for (const RemovedItem& line : lines_) visit(static_cast<int>(line.index), std::uint32_t{line.state});
            for (std::size_t i = 0; i < records_.size(); ++i)
                if (records_[i].state & mask_) visit(static_cast<int>(i), records_[i].state);
        }

    private:
        friend class CListCtrl;
        std::vector<RemovedItem> lines_;
        // Every record as it was, those that went with a bit of mask_; after
        // RestoreItems, the room for those that stay, so that the sweep again needs none.
        std::vector<Item> records_;
        std::uint32_t mask_ = 0;
    };
    // Deletes every item whose state has any bit of mask, in one sweep; the result is
    // that of deleting them one by one. Returns how many went. With removed, what
    // went replaces what it held; throws std::bad_alloc, deleting nothing, when there
    // is no room for it.
    int DeleteItemsWithState(std::uint32_t mask, RemovedItems* removed = nullptr);
    // Puts the items of one sweep back where they stood, as one change; the list must
    // be as the sweep left it. Throws std::bad_alloc, changing nothing, when there is
    // no room for them (an array handed over needs none).
    void RestoreItems(RemovedItems& removed);

    // Moves the item at from, whole (text and state word), to index to; the items between
    // move one place towards from.
    void MoveItem(int from, int to);

    // LVM_ENSUREVISIBLE: only the one who shows the list can scroll; it is told.
    bool EnsureVisible(int item, bool partialOk);

    // Takes over every item of another list (which is left empty), as one change.
    void ReplaceAll(CListCtrl&& other);
    void Reserve(std::size_t items) { items_.reserve(items); }
    // Bytes the item records take.
    std::size_t RecordBytes() const { return items_.size() * sizeof(Item); }
    // Bytes the texts take, room to grow and replaced texts included.
    std::size_t TextBytesReserved() const { return arena_.BytesReserved(); }

    void SetObserver(ListObserver* observer) { observer_ = observer; }

    // While a batch is open, changes are gathered and told once when the last
    // batch closes.
    class UpdateBatch {
    public:
        explicit UpdateBatch(CListCtrl& list) : list_(list) { ++list_.batchDepth_; }
        ~UpdateBatch() {
            if (--list_.batchDepth_ == 0) list_.Flush();
        }
        UpdateBatch(const UpdateBatch&) = delete;
        UpdateBatch& operator=(const UpdateBatch&) = delete;

    private:
        CListCtrl& list_;
    };

private:
    static_assert(kMaxLineBytes <= UINT16_MAX);
    // Room a new item gets beyond its text, so that renumbering, which mostly makes a
    // number a few digits longer, rewrites the line where it is instead of storing it
    // a second time.
    static constexpr std::size_t kSpareBytes = 8;

    // Indices are ints: a list that cannot count one more item is out of room, as when
    // memory runs out (a reader reports either as a file too large).
    static constexpr std::size_t kMostItems = INT_MAX;

    bool Valid(int item) const { return item >= 0 && item < GetItemCount(); }
    // Counts an item of that state into the selected and focused counts (by 1) or out
    // of them (by -1).
    void Count(std::uint32_t state, int by) {
        selected_ += (state & LVIS_SELECTED) != 0 ? by : 0;
        focused_ += (state & LVIS_FOCUSED) != 0 ? by : 0;
    }
    // Writes the edit: cut to the limit (the line becomes its first keep bytes, then
    // tail, then rest bytes of its own from resume on), in the item's room where it
    // fits, else in new room. Inline: Renumber rewrites every selected line through it.
    void ReplaceTail(Item& item, std::size_t keep, std::string_view tail, std::size_t resume) {
        keep = std::min<std::size_t>(keep, item.length);
        resume = std::clamp<std::size_t>(resume, keep, item.length);
        tail = std::string_view(tail.data(), std::min(tail.size(), kMaxLineBytes - keep));
        const std::size_t rest = std::min(item.length - resume, kMaxLineBytes - keep - tail.size());
        const std::size_t length = keep + tail.size() + rest;
        if (length > item.capacity) return MoveToLargerRoom(item, keep, tail, resume, rest);
        // Each item owns its bytes, so they are overwritten where they are: the rest
        // first, which the tail does not come from.
        if (rest != 0) std::memmove(item.text + keep + tail.size(), item.text + resume, rest);
        if (!tail.empty()) std::memmove(item.text + keep, tail.data(), tail.size());
        item.length = static_cast<std::uint16_t>(length);
    }
    // ReplaceTail, cut already, where the new text does not fit the item's room.
    void MoveToLargerRoom(Item& item, std::size_t keep, std::string_view tail, std::size_t resume, std::size_t rest);
    static std::string_view TextOf(const Item& item) { return std::string_view(item.text, item.length); }
    Item MakeItem(std::string_view text, std::uint32_t state) {
        text = text.substr(0, kMaxLineBytes);
        const std::size_t room = std::min(text.size() + kSpareBytes, kMaxLineBytes);
        return Item{arena_.Store(text, room), static_cast<std::uint16_t>(text.size()),
                    static_cast<std::uint16_t>(room), state};
    }
    // Room in the records for one more item; throws std::bad_alloc when there is none.
    void MakeRoomForOneMore();
    // The selected and focused counts, counted again over every item.
    void Recount();
    void NoteChanged(int first, int last);
    void NoteStructure() {
        pending_.structure = true;
        if (batchDepth_ == 0) Flush();
    }
    void Flush();

    std::vector<Item> items_;
    LineArena arena_;
    ListObserver* observer_ = nullptr;
    ListChange pending_;
    int batchDepth_ = 0;
    int selected_ = 0;  // items with LVIS_SELECTED
    int focused_ = 0;   // items with LVIS_FOCUSED, mostly one at most
    // The item SetItemState last focused, which the search for the one focused item
    // tries first: it is trusted only while that item is focused and no other is.
    int focusHint_ = -1;
};

}  // namespace tavrin
