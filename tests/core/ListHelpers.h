#pragma once
// Small helpers for building line lists from texts and reading them back.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/ListCtrl.h"

namespace tavrin::test {

inline void Fill(CListCtrl& list, std::initializer_list<std::string_view> texts) {
    for (std::string_view text : texts) list.InsertItem(list.GetItemCount(), text);
}

// Lines named by one letter each: "ABCDE" gives the lines A, B, C, D, E.
inline void FillLetters(CListCtrl& list, std::string_view letters) {
    for (char c : letters) list.InsertItem(list.GetItemCount(), std::string_view(&c, 1));
}

// Selects the lines whose (one-letter) text is in letters; unselects the others.
inline void SelectLetters(CListCtrl& list, std::string_view letters) {
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const bool on = letters.find(list.GetItemText(i)) != std::string_view::npos;
        list.SetItemState(i, on ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
}

inline void SelectRows(CListCtrl& list, std::initializer_list<int> rows) {
    for (int row : rows) list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

// The texts of all lines joined, for one-letter lines e.g. "ACBDE".
inline std::string Joined(const CListCtrl& list, std::string_view separator = "") {
    std::string all;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        if (i != 0) all += separator;
        all += list.GetItemText(i);
    }
    return all;
}

// The texts of the selected lines joined, in index order.
inline std::string SelectedJoined(const CListCtrl& list) {
    std::string all;
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (list.GetItemState(i, LVIS_SELECTED)) all += list.GetItemText(i);
    return all;
}

// Counts the notifications of a list and keeps the last one.
class RecordingObserver : public ListObserver {
public:
    void OnListChanged(const ListChange& change) override {
        ++calls;
        last = change;
    }
    int calls = 0;
    ListChange last;
};

inline std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace tavrin::test
