// The undo history: long random runs of the four commands undone and redone step by
// step back to every state they passed through, and the byte limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ListHelpers.h"
#include "core/EditHistory.h"

namespace tavrin {
namespace {

// Every line's text and whole state word.
using Snapshot = std::vector<std::pair<std::string, std::uint32_t>>;

Snapshot Take(const CListCtrl& list) {
    Snapshot lines;
    for (int i = 0; i < list.GetItemCount(); ++i)
        lines.emplace_back(std::string(list.GetItemText(i)), list.GetItemState(i, LVIS_ALL));
    return lines;
}

// A new selection and focus, at random; some lines also carry a state bit of no
// meaning to the program, which is to travel with them.
void Reselect(CListCtrl& list, std::mt19937& random) {
    const int count = list.GetItemCount();
    if (count == 0) return;
    const int mode = static_cast<int>(random() % 3);
    for (int i = 0; i < count; ++i) {
        const bool on = mode == 0 ? random() % 2 == 0 : mode == 1 ? random() % 8 == 0 : true;
        list.SetItemState(i, on ? LVIS_SELECTED : 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    list.SetItemState(static_cast<int>(random() % count), LVIS_FOCUSED, LVIS_FOCUSED);
}

TEST(EditHistory, UndoAndRedoPassBackAndForthThroughEveryState) {
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        CListCtrl list;
        for (int i = 0; i < 40; ++i) {
            // Lines of every length up to the limit, so that renumbering outgrows some.
            std::string text = "line " + std::to_string(i) + std::string(random() % 3 == 0 ? 1015 : i % 7, 'x');
            if (i % 5 != 0) text += std::to_string(random() % 1000);
            list.InsertItem(i, text);
            if (i % 6 == 0) list.SetItemState(i, 0x0100, 0x0100);
        }
        EditHistory history;
        // before[k] is the list just before step k, after[k] just after it.
        std::vector<Snapshot> before, after;
        for (int command = 0; command < 30; ++command) {
            Reselect(list, random);
            const Snapshot was = Take(list);
            bool changed = false;
            switch (random() % 6) {
            case 0:
            case 1: changed = history.MoveUp(list); break;
            case 2:
            case 3: changed = history.MoveDown(list); break;
            case 4: changed = random() % 3 == 0 && history.DeleteLines(list); break;
            case 5: changed = history.Renumber(list, CodePage::Cp932, {.start = static_cast<std::uint32_t>(random())}); break;
            }
            if (!changed) {
                EXPECT_EQ(Take(list), was);
                continue;
            }
            before.push_back(was);
            after.push_back(Take(list));
        }
        ASSERT_FALSE(before.empty());
        for (std::size_t k = before.size(); k-- > 0;) {
            SCOPED_TRACE("undo of step " + std::to_string(k));
            ASSERT_TRUE(history.CanUndo());
            history.Undo(list);
            EXPECT_EQ(Take(list), before[k]);
        }
        EXPECT_FALSE(history.CanUndo());
        EXPECT_TRUE(history.AtSavedState());
        for (std::size_t k = 0; k < before.size(); ++k) {
            SCOPED_TRACE("redo of step " + std::to_string(k));
            ASSERT_TRUE(history.CanRedo());
            history.Redo(list);
            EXPECT_EQ(Take(list), after[k]);
        }
        EXPECT_FALSE(history.CanRedo());
        EXPECT_FALSE(history.AtSavedState());
        // And back once more, through lines whose texts the redos gave other places.
        for (std::size_t k = before.size(); k-- > 0;) history.Undo(list);
        EXPECT_EQ(Take(list), before[0]);
    }
}

TEST(EditHistory, UndoOfRenumberPutsBackTheOldBytesWhereTheyStood) {
    // Lines where the new number's place is easy to mistake: a digit before or after it
    // belongs to a double-byte character, a '-' before it is the line's own, the number
    // changes the line's length or outgrows the limit and is cut.
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        CodePage cp;
        RenumberOptions options;
        std::vector<int> selected = {};  // all where empty
    };
    const std::string cut(1019, 'x');
    const Case cases[] = {
        {"a digit after a lead byte before the run", {"ab\x81" "123x", "\x82" "1" "2"}, CodePage::Cp932, {.start = 5}},
        {"a lone digit inside a character after the run", {"item 42 \x82" "7", "9\x9f" "3\xe0" "4"}, CodePage::Cp932, {.start = 7}},
        {"lead bytes in pairs before the run", {"\x81\x81" "77", "\x81\x81\x81" "77 z"}, CodePage::Cp932, {.start = 100}},
        {"the line's own '-' before a negative number", {"x-906", "-5 y", "--0"}, CodePage::Cp932, {.start = 0xFFFFFFFE}},
        {"negative numbers padded to the width", {"a0042", "b-0001c", "c7"}, CodePage::Cp932,
         {.start = 0xFFFFFFFF, .keepWidth = true}},
        {"UTF-8, where no digit is part of a character", {"\xc3\xa9" "12", "\xe3\x81\x82" "3 \xe3\x81\x82"}, CodePage::Utf8, {.start = 9}},
        {"a number that outgrows the limit and is cut", {cut + "12abc", cut + "\x81" "1"}, CodePage::Cp932, {.start = 123456}},
        {"lines apart, and selected lines without digits", {"a1", "b2", "none", "c3", "d4", "e5"}, CodePage::Cp932,
         {.start = 40}, {0, 2, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CListCtrl list;
        for (const std::string& line : c.lines) list.InsertItem(list.GetItemCount(), line);
        for (int i = 0; i < list.GetItemCount(); ++i) {
            const bool on = c.selected.empty() || std::find(c.selected.begin(), c.selected.end(), i) != c.selected.end();
            list.SetItemState(i, on ? LVIS_SELECTED : 0, LVIS_SELECTED);
        }
        const Snapshot was = Take(list);
        EditHistory history;
        ASSERT_TRUE(history.Renumber(list, c.cp, c.options));
        const Snapshot numbered = Take(list);
        ASSERT_NE(numbered, was);
        ASSERT_TRUE(history.CanUndo());
        history.Undo(list);
        EXPECT_EQ(Take(list), was);
        history.Redo(list);
        EXPECT_EQ(Take(list), numbered);
    }
}

TEST(EditHistory, TheOldestStepsGoBeyondTheByteLimit) {
    CListCtrl list;
    test::FillLetters(list, "ABCDEFGHIJ");
    EditHistory history(4096);
    history.MarkSaved();
    std::vector<Snapshot> states{Take(list)};
    for (int i = 0; i < 200; ++i) {
        test::SelectRows(list, {i % 10});
        ASSERT_TRUE(history.MoveDown(list) || i % 10 == 9);
        states.push_back(Take(list));
    }
    EXPECT_LE(history.Bytes(), 4096u);
    EXPECT_TRUE(history.TakeDroppedNote());
    EXPECT_FALSE(history.TakeDroppedNote());
    int undone = 0;
    while (history.CanUndo()) {
        history.Undo(list);
        ++undone;
    }
    EXPECT_GT(undone, 0);
    EXPECT_LT(undone, 200);
    // The steps that stayed lead back to a state on the way, but not to the saved one.
    bool onTheWay = false;
    for (const Snapshot& state : states) onTheWay = onTheWay || Take(list) == state;
    EXPECT_TRUE(onTheWay);
    EXPECT_FALSE(history.AtSavedState());

    // A step larger than the whole limit is not kept at all: with two lines the limit is
    // what their records take and an eighth more, less than any step.
    CListCtrl two;
    test::FillLetters(two, "AB");
    EditHistory tiny(8);
    test::SelectRows(two, {1});
    EXPECT_TRUE(tiny.MoveUp(two));
    EXPECT_FALSE(tiny.CanUndo());
    EXPECT_TRUE(tiny.TakeDroppedNote());
    EXPECT_FALSE(tiny.AtSavedState());
}

TEST(EditHistory, ARenumberThatOutgrowsTheLimitIsDoneButNotKept) {
    // Each line's record keeps its 30 old digits: a thousand of them fit only the
    // largest limit.
    for (const std::size_t limit : {std::size_t{2} << 10, std::size_t{16} << 10, std::size_t{64} << 10}) {
        SCOPED_TRACE(limit);
        CListCtrl list;
        for (int i = 0; i < 1000; ++i) list.InsertItem(i, "line " + std::string(30, '7'));
        list.SetItemStateRange(0, list.GetItemCount() - 1, LVIS_SELECTED, LVIS_SELECTED);
        const Snapshot was = Take(list);
        EditHistory history(limit);
        ASSERT_TRUE(history.Renumber(list, CodePage::Cp932, {.start = 1}));
        for (int i = 0; i < list.GetItemCount(); ++i) EXPECT_EQ(list.GetItemText(i), "line " + std::to_string(i + 1));
        EXPECT_LE(history.Bytes(), limit);
        const bool kept = limit > (32u << 10);
        EXPECT_EQ(history.CanUndo(), kept);
        EXPECT_EQ(history.TakeDroppedNote(), !kept);
        history.Undo(list);
        if (kept) {
            EXPECT_EQ(Take(list), was);
        }
    }
}

TEST(EditHistory, ADeleteOfMostOrAllLinesIsKeptWhateverTheLimit) {
    // The limit follows the list: a step that costs no more than the list's records is
    // kept, here with a limit far below them. Where most lines go, the list's records
    // are handed over, not copied: the step costs the records the list had.
    for (const int staying : {0, 1, 400}) {
        SCOPED_TRACE(staying);
        CListCtrl list;
        for (int i = 0; i < 1000; ++i) list.InsertItem(i, "line " + std::to_string(i));
        list.SetItemStateRange(staying, list.GetItemCount() - 1, LVIS_SELECTED, LVIS_SELECTED);
        list.SetItemState(500, LVIS_FOCUSED, LVIS_FOCUSED);
        const Snapshot was = Take(list);
        EditHistory history(64);
        ASSERT_TRUE(history.DeleteLines(list));
        const Snapshot deleted = Take(list);
        EXPECT_EQ(list.GetItemCount(), staying);
        ASSERT_TRUE(history.CanUndo());
        EXPECT_FALSE(history.TakeDroppedNote());
        EXPECT_LE(history.Bytes(), 1000 * 16 + 1024u);
        for (int round = 0; round < 2; ++round) {
            history.Undo(list);
            EXPECT_EQ(Take(list), was);
            EXPECT_EQ(list.GetSelectedCount(), 1000 - staying);
            history.Redo(list);
            EXPECT_EQ(Take(list), deleted);
        }
    }
}

}  // namespace
}  // namespace tavrin
