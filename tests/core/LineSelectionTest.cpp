// Select matching lines and Go to line: which lines end up selected and focused, in one
// change told to the view, with the selected count kept right.
#include <gtest/gtest.h>

#include <string>

#include "core/LineSelection.h"
#include "core/ListInput.h"
#include "tests/core/ListHelpers.h"

namespace tavrin::test {
namespace {

// The letter lines "ABCAB" with letters selected before and the focus on row focus.
struct Start {
    const char* selected;
    int focus;
};

void Prepare(CListCtrl& list, const Start& start) {
    FillLetters(list, "ABCAB");
    SelectLetters(list, start.selected);
    if (start.focus >= 0) list.SetItemState(start.focus, LVIS_FOCUSED, LVIS_FOCUSED);
}

int FocusedCount(const CListCtrl& list) {
    int focused = 0;
    list.ForEachState([&](int, std::uint32_t state) { focused += (state & LVIS_FOCUSED) != 0; });
    return focused;
}

TEST(SelectMatchingLines, SelectsAloneOrAddsAndFocusesTheFirst) {
    const struct {
        const char* name;
        Start start;
        std::string letters;  // the lines the test accepts
        bool add;
        const char* selected;  // the selected lines' texts, in order
        int focus, scrolled, first;
        int changedFirst, changedLast;
    } cases[] = {
        {"alone, from nothing", {"", -1}, "A", false, "AA", 0, 0, 0, 0, 3},
        {"alone, replacing", {"C", 2}, "B", false, "BB", 1, 1, 1, 1, 4},
        {"added to what was", {"C", 2}, "B", true, "BCB", 1, 1, 1, 1, 4},
        {"added, already selected", {"AB", 0}, "B", true, "ABAB", 1, 1, 1, 0, 1},
        {"alone, all matching", {"", 4}, "ABC", false, "ABCAB", 0, 0, 0, 0, 4},
        {"none matching, alone", {"AC", 3}, "", false, "", 3, -1, -1, 0, 3},
        {"none matching, added", {"AC", 3}, "", true, "ACA", 3, -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CListCtrl list;
        Prepare(list, c.start);
        RecordingObserver observer;
        list.SetObserver(&observer);
        const int first = SelectMatchingLines(
            list, [&](std::string_view line) { return c.letters.find(line) != std::string::npos; }, c.add);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(SelectedJoined(list), c.selected);
        EXPECT_EQ(list.GetSelectedCount(), static_cast<int>(std::string(c.selected).size()));
        EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), c.focus);
        EXPECT_EQ(FocusedCount(list), c.focus >= 0 ? 1 : 0);
        // One change for the selection and the focus, and one for the scroll.
        EXPECT_EQ(observer.calls, (c.changedFirst >= 0 ? 1 : 0) + (c.scrolled >= 0 ? 1 : 0));
        if (c.changedFirst >= 0) {
            EXPECT_EQ(observer.last.ensureVisible, c.scrolled);
        }
        list.SetObserver(nullptr);
    }
}

TEST(SelectMatchingLines, TellsTheRangeItChangedOnce) {
    CListCtrl list;
    Prepare(list, {"C", 2});
    RecordingObserver observer;
    list.SetObserver(&observer);
    {
        CListCtrl::UpdateBatch batch(list);
        SelectMatchingLines(list, [](std::string_view line) { return line == "B"; }, false);
    }
    EXPECT_EQ(observer.calls, 1);
    EXPECT_EQ(observer.last.firstChanged, 1);  // B, the C unselected and the old focus, B
    EXPECT_EQ(observer.last.lastChanged, 4);
    EXPECT_EQ(observer.last.ensureVisible, 1);
    EXPECT_FALSE(observer.last.structure);
}

TEST(GoToLine, SelectsTheLineAloneAndMovesTheFocusThere) {
    const struct {
        Start start;
        int item;
    } cases[] = {
        {{"", -1}, 0}, {{"ABC", 4}, 2}, {{"B", 1}, 1}, {{"A", 0}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        CListCtrl list;
        Prepare(list, c.start);
        ListInput input(list);  // follows the list as a view's does
        RecordingObserver observer;
        list.SetObserver(&observer);
        GoToLine(list, c.item);
        EXPECT_EQ(list.GetSelectedCount(), 1);
        EXPECT_NE(list.GetItemState(c.item, LVIS_SELECTED), 0u);
        EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), c.item);
        EXPECT_EQ(FocusedCount(list), 1);
        EXPECT_EQ(observer.calls, 1);
        input.OnListChanged(observer.last);
        EXPECT_EQ(input.Focus(), c.item);
        list.SetObserver(nullptr);
    }
}

TEST(ListInput, TopCentringPutsTheRowNearTheMiddleOfAPage) {
    CListCtrl list;
    ListInput input(list);
    const struct {
        int pageRows, row, top;
    } cases[] = {
        {10, 100, 96}, {10, 4, 0}, {10, 5, 1}, {1, 7, 7}, {11, 100, 95}, {2, 0, 0},
    };
    for (const auto& c : cases) {
        input.SetPageRows(c.pageRows);
        EXPECT_EQ(input.TopCentring(c.row), c.top) << c.pageRows << " rows, row " << c.row;
    }
}

}  // namespace
}  // namespace tavrin::test
