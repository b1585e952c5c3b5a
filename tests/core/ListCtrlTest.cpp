// The line list's operations: searches, state words, texts,
// insertion, deletion and the limit of a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <new>
#include <string>

#include "ListHelpers.h"

namespace tavrin {
namespace {

using test::Fill;
using test::FillLetters;
using test::Joined;
using test::SelectRows;

// A search without a direction flag goes down the list, as one with LVNI_BELOW does; the cases run
// both forms to hold them to the same rule.
constexpr unsigned kSel = LVNI_SELECTED;
constexpr unsigned kBelow = LVNI_SELECTED | LVNI_BELOW;
constexpr unsigned kAbove = LVNI_SELECTED | LVNI_ABOVE;

// One search on a list of count lines, with the rows in selected marked. The start row itself is
// never a candidate, so -1 is the start that takes in row 0 on the way down.
struct SearchCase {
    const char* name;
    int count;
    std::initializer_list<int> selected;
    int start;
    unsigned flags;
    int expected;
};

// The extreme starts are here because the row after INT_MAX or before INT_MIN cannot be computed
// in an int. A start past the end still finds row 4 when looking up, and the lowest start finds
// row 0 when looking down.
TEST(ListCtrlSearch, YieldsNeitherItsStartNorWrapsAndOnlyMinusOneForNone) {
    const SearchCase cases[] = {
        {"empty, selected from -1", 0, {}, -1, kSel, -1},
        {"empty, below from 0", 0, {}, 0, kBelow, -1},
        {"empty, above from -1", 0, {}, -1, kAbove, -1},
        {"1,3: selected from -1", 5, {1, 3}, -1, kSel, 1},
        {"1,3: selected from 1", 5, {1, 3}, 1, kSel, 3},
        {"1,3: selected from 3", 5, {1, 3}, 3, kSel, -1},
        {"1,3: below from 0", 5, {1, 3}, 0, kBelow, 1},
        {"1,3: above from 4", 5, {1, 3}, 4, kAbove, 3},
        {"1,3: above from 3", 5, {1, 3}, 3, kAbove, 1},
        {"1,3: above from 1", 5, {1, 3}, 1, kAbove, -1},
        {"only 0: selected from -1", 5, {0}, -1, kSel, 0},
        {"only 0: selected from 0, no wrap", 5, {0}, 0, kSel, -1},
        {"only 0: below from 0", 5, {0}, 0, kBelow, -1},
        {"only last: above from last", 5, {4}, 4, kAbove, -1},
        {"only last: selected from last", 5, {4}, 4, kSel, -1},
        {"start past the end, below", 5, {4}, INT_MAX, kBelow, -1},
        {"start past the end, above", 5, {4}, INT_MAX, kAbove, 4},
        {"lowest start, selected", 5, {0}, INT_MIN, kSel, 0},
        {"lowest start, above", 5, {0}, INT_MIN, kAbove, -1},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        CListCtrl list;
        // The lines all have the same text, so only the state words can tell the rows apart.
        for (int i = 0; i < c.count; ++i) list.InsertItem(i, "line");
        SelectRows(list, c.selected);
        EXPECT_EQ(list.GetItemCount(), c.count);
        EXPECT_EQ(list.GetNextItem(c.start, c.flags), c.expected);
    }
}

// Flags add up as conditions: a line must have every state asked for. Row 3 is focused but not
// selected, so the second search, which asks for both, yields -1.
TEST(ListCtrlSearch, FindsTheFocusedItem) {
    CListCtrl list;
    FillLetters(list, "ABCDE");
    list.SetItemState(3, LVIS_FOCUSED, LVIS_FOCUSED);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 3);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED | LVNI_SELECTED), -1);
}

// Deleting C at row 2 moves D, the selected line, from row 3 to row 2. Its text and state must
// move together, and a search from row 1 must yield the new row rather than the one D had before.
TEST(ListCtrlSearch, SeesADeletionMadeSinceTheLastSearch) {
    CListCtrl list;
    FillLetters(list, "ABCDE");
    SelectRows(list, {3});
    ASSERT_TRUE(list.DeleteItem(2));
    EXPECT_EQ(list.GetItemText(2), "D");
    EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), LVIS_SELECTED);
    EXPECT_EQ(list.GetNextItem(1, kSel), 2);
}

TEST(ListCtrlState, ANewTextKeepsTheStateWordAndANewWordKeepsTheText) {
    CListCtrl list;
    Fill(list, {"old", "other"});
    // The word mixes the selection and focus bits with higher bits, to show that the whole word is
    // stored and not just the bits the searches use.
    const std::uint32_t word = LVIS_SELECTED | LVIS_FOCUSED | 0x00F0F000u;
    list.SetItemState(0, word, LVIS_ALL);
    EXPECT_EQ(list.GetItemState(0, LVIS_ALL), word);
    EXPECT_EQ(list.GetItemText(0), "old");

    EXPECT_TRUE(list.SetItemText(0, "new"));
    EXPECT_EQ(list.GetItemText(0), "new");
    EXPECT_EQ(list.GetItemState(0, LVIS_ALL), word);

    // Every bit in the mask replaces the whole word, clearing bits too.
    list.SetItemState(0, 0x00010000u, LVIS_ALL);
    EXPECT_EQ(list.GetItemState(0, LVIS_ALL), 0x00010000u);
    EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED), 0u);
    EXPECT_EQ(list.GetItemText(0), "new");
    EXPECT_EQ(list.GetItemText(1), "other");
}

// Swapping two lines' words takes two calls, and between them neither line holds the focus. The
// list must let go of the focus at the first call and take it up again at the second.
TEST(ListCtrlState, ExchangingWholeWordsMovesTheFocusWithItsWord) {
    CListCtrl list;
    FillLetters(list, "ABC");
    list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_ALL);
    // Both words are read before either is written; otherwise the second write would copy back a
    // word that had already been replaced.
    const std::uint32_t a = list.GetItemState(1, LVIS_ALL);
    const std::uint32_t b = list.GetItemState(2, LVIS_ALL);
    list.SetItemState(1, b, LVIS_ALL);
    list.SetItemState(2, a, LVIS_ALL);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 2);
    // Row 2 holds the focus now, but a search never yields its own start, and row 1 must not be
    // found still holding it.
    EXPECT_EQ(list.GetNextItem(2, LVNI_FOCUSED), -1);
}

TEST(ListCtrlInsert, InsertedItemsAreUnselectedAndPushTheOthersDown) {
    CListCtrl list;
    FillLetters(list, "AB");
    SelectRows(list, {1});
    EXPECT_EQ(list.InsertItem(0, "X"), 0);
    // An index equal to the count appends: the list has three lines here, so 3 is the highest
    // index allowed.
    EXPECT_EQ(list.InsertItem(3, "Y"), 3);
    EXPECT_EQ(Joined(list), "XABY");
    EXPECT_EQ(list.GetItemState(0, LVIS_ALL), 0u);
    EXPECT_EQ(list.GetItemState(3, LVIS_ALL), 0u);
    // B was selected at row 1, and the X inserted at row 0 pushed it to row 2 with its selection.
    EXPECT_EQ(list.GetNextItem(-1, kSel), 2);
    // With four lines, index 5 would leave a gap, so the insertion is refused with -1 and the
    // count stays.
    EXPECT_EQ(list.InsertItem(5, "past the end"), -1);
    EXPECT_EQ(list.GetItemCount(), 4);
}

TEST(ListCtrlLimit, ALineOf1023BytesIsKeptWholeAndNothingLongerIsStored) {
    // One byte short of the limit, so that the 7 added next is the last byte that fits. The 8 and
    // 9 of tooLong are then exactly what must be cut.
    const std::string full(kMaxLineBytes - 1, 'x');
    const std::string line = full + "7";
    const std::string tooLong = line + "89";
    CListCtrl list;
    list.InsertItem(0, line);
    list.InsertItem(1, "short");
    list.InsertItem(2, tooLong);

    EXPECT_EQ(list.GetItemText(0), line);

    list.SetItemText(1, line);
    EXPECT_EQ(list.GetItemText(1), line);
    // Row 2 was inserted with the text that is two bytes too long. It was cut to the limit rather
    // than refused, and SetItemText below cuts the same way.
    EXPECT_EQ(list.GetItemText(2), line);
    list.SetItemText(1, tooLong);
    EXPECT_EQ(list.GetItemText(1), line);
}

// Compares addresses, not just texts: a line that gets shorter keeps its room, so growing back to
// the old length must not take new bytes. Without this, repeated edits of one line would use up
// more storage each time.
TEST(ListCtrlText, ALineThatShrinksAndGrowsAgainReusesItsBytes) {
    CListCtrl list;
    Fill(list, {"x1000000"});
    const char* where = list.GetItemText(0).data();
    for (int round = 0; round < 3; ++round) {
        list.SetItemText(0, "x1");
        list.SetItemText(0, "x1000000");
    }
    EXPECT_EQ(list.GetItemText(0), "x1000000");
    EXPECT_EQ(list.GetItemText(0).data(), where);
}

// An edit names how many bytes to keep and what follows them. The rows cover a tail shorter than
// the old one, a tail that needs more room, and a result over the line limit.
TEST(ListCtrlText, EditItemTailKeepsTheBeginning) {
    const std::string head(1000, 'h');
    CListCtrl list;
    Fill(list, {"abc123", "abc123", head + "1"});
    list.SetItemState(0, LVIS_SELECTED, LVIS_ALL);
    list.EditItemTail(0, {3, "7"});
    // The result is far longer than the six bytes the line had, so the kept "abc" must still be
    // there if the text is moved to a larger place.
    list.EditItemTail(1, {3, "123456789012345678 and much longer than the room it had"});
    list.EditItemTail(2, {1000, std::string(100, 't')});
    list.EditItemTail(0, {10, "x"});  // keep is never more than the text
    EXPECT_EQ(list.GetItemText(0), "abc7x");
    EXPECT_EQ(list.GetItemText(1), "abc123456789012345678 and much longer than the room it had");
    // 1000 kept bytes leave room for 23 more in a line of 1023, so 77 of the 100 are dropped.
    EXPECT_EQ(list.GetItemText(2), head + std::string(23, 't'));
    EXPECT_EQ(list.GetItemState(0, LVIS_ALL), LVIS_SELECTED);
}

TEST(ListCtrlText, SettingATextFromAnItemsOwnBytesWorks) {
    CListCtrl list;
    Fill(list, {"abcdef", "tail"});
    // The new text lies inside the bytes being overwritten, two places further on. A copy that
    // cannot deal with overlap, or that releases the old bytes first, would spoil it.
    list.SetItemText(0, list.GetItemText(0).substr(2));
    list.SetItemText(1, list.GetItemText(0));
    EXPECT_EQ(Joined(list, " "), "cdef cdef");
}

// The third selected line makes the callback throw, after rows 1 and 2 have been edited. Those
// edits stay, and the observer must still hear of them, or a view would go on showing the old
// texts.
TEST(ListCtrlText, EditItemTailsEditsTheLinesOfTheMaskAndTellsThemOnceEvenOnAFailure) {
    CListCtrl list;
    test::RecordingObserver observer;
    FillLetters(list, "ABCDE");
    test::SelectRows(list, {1, 2, 4});
    // Set only after the list is filled and selected, so that the observer counts nothing but the
    // edit.
    list.SetObserver(&observer);
    const auto edit = [](int line, std::string_view text) {
        if (line == 4) throw std::bad_alloc();
        // Keeps the whole text and appends a plus sign, so each edited line shows in the joined
        // result.
        return CListCtrl::TailEdit{text.size(), "+"};
    };
    EXPECT_THROW(list.EditItemTails(LVIS_SELECTED, edit), std::bad_alloc);
    EXPECT_EQ(Joined(list, ","), "A,B+,C+,D,E");
    EXPECT_EQ(observer.calls, 1);
    EXPECT_EQ(observer.last.firstChanged, 1);
    EXPECT_EQ(observer.last.lastChanged, 2);
}

// Reads of a missing row give an empty text or a zero word, and writes return false. Row 2 is the
// first one past the end, where an index check that is off by one would show.
TEST(ListCtrlIndices, OperationsOnMissingItemsChangeNothing) {
    CListCtrl list;
    FillLetters(list, "AB");
    EXPECT_FALSE(list.SetItemText(2, "X"));
    EXPECT_FALSE(list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_FALSE(list.DeleteItem(2));
    EXPECT_EQ(list.GetItemText(5), "");
    EXPECT_EQ(list.GetItemState(5, LVIS_ALL), 0u);
    EXPECT_EQ(Joined(list), "AB");
    EXPECT_EQ(list.GetNextItem(-1, kSel), -1);
}

TEST(ListCtrlBulk, DeleteAllAndReplaceAllAreOneChangeEach) {
    CListCtrl list;
    test::RecordingObserver observer;
    FillLetters(list, "ABC");
    list.SetObserver(&observer);

    CListCtrl fresh;
    FillLetters(fresh, "XY");
    list.ReplaceAll(std::move(fresh));
    EXPECT_EQ(Joined(list), "XY");
    // ReplaceAll takes over the lines of the list it is given and must leave that list empty but
    // usable, so reading it after the move is intended.
    EXPECT_EQ(fresh.GetItemCount(), 0);
    EXPECT_EQ(observer.calls, 1);
    EXPECT_TRUE(observer.last.structure);

    list.DeleteAllItems();
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetNextItem(-1, kSel), -1);
    EXPECT_EQ(observer.calls, 2);
    list.InsertItem(0, "again");
    EXPECT_EQ(Joined(list), "again");
}

TEST(ListCtrlBulk, DeleteItemsWithStateEqualsDeletingOneByOne) {
    CListCtrl swept, oneByOne;
    for (int i = 0; i < 300; ++i) {
        const std::string text = "line " + std::to_string(i);
        // The remainder is below 2 where i % 5 is 0 or 3, so 120 of the 300 lines are selected, in
        // uneven gaps. The 0x100 bit on every third line shows whether each remaining line keeps
        // its own word.
        const std::uint32_t state = (i * 7 % 5 < 2 ? LVIS_SELECTED : 0) | (i % 3 == 0 ? 0x100u : 0);
        for (CListCtrl* list : {&swept, &oneByOne}) {
            list->InsertItem(i, text);
            list->SetItemState(i, state, LVIS_ALL);
        }
    }
    // After a deletion the next line takes row i. The search starts from i - 1 because it skips
    // its start; starting from i would miss a selected line that had just moved up.
    for (int i = oneByOne.GetNextItem(-1, kSel); i >= 0; i = oneByOne.GetNextItem(i - 1, kSel))
        oneByOne.DeleteItem(i);

    EXPECT_EQ(swept.DeleteItemsWithState(LVIS_SELECTED), 300 - oneByOne.GetItemCount());
    ASSERT_EQ(swept.GetItemCount(), oneByOne.GetItemCount());
    for (int i = 0; i < swept.GetItemCount(); ++i) {
        EXPECT_EQ(swept.GetItemText(i), oneByOne.GetItemText(i));
        EXPECT_EQ(swept.GetItemState(i, LVIS_ALL), oneByOne.GetItemState(i, LVIS_ALL));
    }
}


// The selected count and the searches for the focus follow every change of a state
// word, the range form, moves, deletions and the bulk operations included: the list
// keeps both without a look at every record.
TEST(ListCtrlCounts, TheSelectedCountAndTheFocusFollowEveryChange) {
    CListCtrl list;
    FillLetters(list, "ABCDEFGH");
    // Counts from the state words alone, so that it cannot share a mistake with the count the list
    // keeps.
    const auto counted = [&] {
        int n = 0;
        for (int i = 0; i < list.GetItemCount(); ++i) n += list.GetItemState(i, LVIS_SELECTED) != 0;
        return n;
    };
    // Every focus search from every start, against the state words.
    const auto expectFocusSearchesAgree = [&] {
        const int count = list.GetItemCount();
        for (const std::uint32_t also : {0u, LVIS_SELECTED}) {
            const std::uint32_t want = LVIS_FOCUSED | also;
            const unsigned flags = LVNI_FOCUSED | (also != 0 ? LVNI_SELECTED : 0);
            // Starts run from -1 to the count itself, so both ends are covered, and an empty list
            // is still searched from -1 and 0.
            for (int start = -1; start <= count; ++start) {
                int below = -1, above = -1;
                // Walks towards the start, so the last match written is the nearest one below it.
                // The loop for above walks up to the start for the same reason, which holds even
                // if several lines are focused.
                for (int i = count - 1; i > start; --i)
                    if (list.GetItemState(i, want) == want) below = i;
                for (int i = 0; i < std::min(start, count); ++i)
                    if (list.GetItemState(i, want) == want) above = i;
                EXPECT_EQ(list.GetNextItem(start, flags), below) << "from " << start << ", flags " << flags;
                EXPECT_EQ(list.GetNextItem(start, flags | LVNI_ABOVE), above) << "from " << start << ", flags " << flags;
            }
        }
    };
    // Shared by the sweeps and the steps that put lines back: each RestoreItems must directly
    // follow the sweep that filled it. The steps all work on one list, so their order matters.
    CListCtrl::RemovedItems removed;
    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"select one", [&] { list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED); }},
        {"select it again, and focus it", [&] { list.SetItemState(2, LVIS_ALL, LVIS_ALL); }},
        {"other bits only", [&] { list.SetItemState(2, 0, LVIS_FOCUSED); }},
        {"focus one", [&] { list.SetItemState(6, LVIS_FOCUSED, LVIS_FOCUSED); }},
        {"range over it", [&] { list.SetItemStateRange(1, 5, LVIS_SELECTED, LVIS_SELECTED); }},
        {"range cut to the list", [&] { list.SetItemStateRange(4, 99, 0, LVIS_SELECTED); }},
        {"a whole word set", [&] { list.SetItemState(7, LVIS_SELECTED, LVIS_ALL); }},
        {"a second focus, then the first off", [&] {
             list.SetItemState(3, LVIS_FOCUSED, LVIS_FOCUSED);
             list.SetItemState(6, 0, LVIS_FOCUSED);
         }},
        {"move the focused one down", [&] { list.MoveItem(3, 6); }},
        {"move another over it", [&] { list.MoveItem(7, 2); }},
        {"move one from above it below it", [&] { list.MoveItem(0, 7); }},
        {"insert above the focus", [&] { list.InsertItem(0, "new"); }},
        {"delete a selected one", [&] { list.DeleteItem(list.GetNextItem(-1, kSel)); }},
        {"delete an unselected one", [&] { list.DeleteItem(0); }},
        {"two focused in a range, then one off", [&] {
             list.SetItemStateRange(1, 2, LVIS_FOCUSED, LVIS_FOCUSED);
             list.SetItemState(1, 0, LVIS_FOCUSED);
         }},
        {"sweep kept for an undo, the focus among them", [&] {
             list.SetItemStateRange(0, 2, LVIS_SELECTED, LVIS_SELECTED);
             // The sweep goes by the state bit and not by the range just set, so lines selected in
             // earlier steps are removed too.
             list.DeleteItemsWithState(LVIS_SELECTED, &removed);
         }},
        {"put back", [&] { list.RestoreItems(removed); }},
        {"sweep of most lines, their array handed over", [&] {
             list.SetItemStateRange(1, list.GetItemCount() - 1, LVIS_SELECTED, LVIS_SELECTED);
             list.DeleteItemsWithState(LVIS_SELECTED, &removed);
         }},
        {"put back into the array handed over", [&] { list.RestoreItems(removed); }},
        {"the focus on the last line", [&] {
             // The focus is taken off every line first, so that afterwards the last line alone
             // holds it.
             list.SetItemStateRange(0, list.GetItemCount() - 1, 0, LVIS_FOCUSED);
             list.SetItemState(list.GetItemCount() - 1, LVIS_FOCUSED, LVIS_FOCUSED);
         }},
        {"sweep of others, the focus kept", [&] { list.DeleteItemsWithState(LVIS_SELECTED); }},
        {"sweep of the focused one", [&] { list.DeleteItemsWithState(LVIS_FOCUSED); }},
        {"replace all", [&] {
             CListCtrl fresh;
             FillLetters(fresh, "XYZ");
             // The new list brings its own selection and focus, and the receiving list must take
             // over both along with the lines.
             fresh.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
             list.ReplaceAll(std::move(fresh));
         }},
        {"delete all", [&] { list.DeleteAllItems(); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // Checked after every step rather than at the end, since a later change could hide a wrong
        // count or focus; the trace names the step that broke it.
        EXPECT_EQ(list.GetSelectedCount(), counted());
        expectFocusSearchesAgree();
    }
}

}  // namespace
}  // namespace tavrin
