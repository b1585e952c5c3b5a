#include "win/LineGestures.h"

#include <algorithm>

namespace tavrin {

int LineGestures::Anchor() const {
    if (anchor_ >= 0 && anchor_ < list_.GetItemCount()) return anchor_;
    return std::max(Focus(), 0);
}

void LineGestures::SetFocus(int row) {
    const int old = Focus();
    if (old == row) return;
    if (old >= 0) list_.SetItemState(old, 0, LVIS_FOCUSED);
    list_.SetItemState(row, LVIS_FOCUSED, LVIS_FOCUSED);
}

void LineGestures::Select(int first, int last, bool only) {
    if (first > last) std::swap(first, last);
    if (only) list_.SetItemStateRange(0, list_.GetItemCount() - 1, 0, LVIS_SELECTED);
    list_.SetItemStateRange(first, last, LVIS_SELECTED, LVIS_SELECTED);
}

void LineGestures::Click(int row, bool ctrl, bool shift) {
    CListCtrl::UpdateBatch batch(list_);
    if (row < 0 || row >= list_.GetItemCount()) {
        if (!ctrl && !shift && list_.GetItemCount() > 0)
            list_.SetItemStateRange(0, list_.GetItemCount() - 1, 0, LVIS_SELECTED);
        return;
    }
    if (shift) {
        anchor_ = Anchor();
        Select(anchor_, row, !ctrl);
    } else if (ctrl) {
        list_.SetItemState(row, list_.GetItemState(row, LVIS_SELECTED) ^ LVIS_SELECTED, LVIS_SELECTED);
        anchor_ = row;
    } else {
        Select(row, row, true);
        anchor_ = row;
    }
    SetFocus(row);
}

int LineGestures::Key(Move move, bool ctrl, bool shift, int page) {
    const int count = list_.GetItemCount();
    if (count == 0) return -1;
    const int focus = Focus();
    const int step = std::max(page - 1, 1);
    int target = 0;
    if (focus >= 0) {
        switch (move) {
        case Move::Up: target = focus - 1; break;
        case Move::Down: target = focus + 1; break;
        case Move::PageUp: target = focus - step; break;
        case Move::PageDown: target = focus + step; break;
        case Move::Home: target = 0; break;
        case Move::End: target = count - 1; break;
        }
    } else if (move == Move::End) {
        target = count - 1;
    }
    target = std::clamp(target, 0, count - 1);
    CListCtrl::UpdateBatch batch(list_);
    if (shift) {
        anchor_ = Anchor();
        Select(anchor_, target, true);
    } else if (!ctrl) {
        Select(target, target, true);
        anchor_ = target;
    }
    SetFocus(target);
    return target;
}

void LineGestures::ToggleFocused() {
    const int focus = Focus();
    if (focus < 0) return;
    list_.SetItemState(focus, list_.GetItemState(focus, LVIS_SELECTED) ^ LVIS_SELECTED, LVIS_SELECTED);
    anchor_ = focus;
}

}  // namespace tavrin
