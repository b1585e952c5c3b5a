#pragma once
// What a line list tells the one who shows it. Changes made inside an update batch
// (CListCtrl::UpdateBatch) arrive as one ListChange when the batch closes.

namespace tavrin {

struct ListChange {
    // Items whose text or state word changed, as the range [firstChanged, lastChanged];
    // firstChanged is -1 when none did.
    int firstChanged = -1;
    int lastChanged = -1;
    // Items were inserted or deleted: indices after the first such change no longer
    // mean what they meant, so the whole list is to be read again.
    bool structure = false;
    // The last item asked to be scrolled into view, or -1.
    int ensureVisible = -1;

    bool empty() const { return firstChanged < 0 && !structure && ensureVisible < 0; }
};

class ListObserver {
public:
    virtual ~ListObserver() = default;
    virtual void OnListChanged(const ListChange& change) = 0;
};

}  // namespace tavrin
