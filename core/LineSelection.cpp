#include "core/LineSelection.h"

namespace tavrin {

int SelectMatchingLines(CListCtrl& list, const std::function<bool(std::string_view line)>& test, bool add) {
    const int first = list.SelectWhere([&test](int, std::string_view line) { return test(line); }, add);
    if (first >= 0) list.EnsureVisible(first, false);
    return first;
}

void GoToLine(CListCtrl& list, int item) {
    list.SelectWhere([item](int index, std::string_view) { return index == item; }, false);
}

}  // namespace tavrin
