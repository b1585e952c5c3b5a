// Move up, Move down and Delete on the selection: the lines, the selection, the focus,
// the modified flag, the row scrolled to, and what the observer hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ListHelpers.h"
#include "core/EditCommands.h"

namespace tavrin {
namespace {

using test::FillLetters;
using test::Joined;

// The selected lines as a set: their one-letter texts in alphabetical order.
std::string SelectedSet(const CListCtrl& list) {
    std::string letters = test::SelectedJoined(list);
    std::sort(letters.begin(), letters.end());
    return letters;
}
using test::SelectLetters;

enum class Command { Up, Down, Delete };

// Runs a command; returns whether it asks for the modified flag.
bool RunCommand(Command command, CListCtrl& list) {
    switch (command) {
        case Command::Up: return MoveUp(list);
        case Command::Down: return MoveDown(list);
        case Command::Delete: return DeleteLines(list);
    }
    return false;
}

const char* Name(Command command) {
    return command == Command::Up ? "Move up" : command == Command::Down ? "Move down" : "Delete";
}

struct CommandCase {
    Command command;
    const char* selected;
    const char* linesAfter;
    const char* selectedAfter;
    bool modified;
};

TEST(MoveDelete, OnABCDEWithTheGivenSelection) {
    const CommandCase cases[] = {
        {Command::Up, "C", "ACBDE", "C", true},
        {Command::Up, "BC", "BCADE", "BC", true},
        {Command::Up, "BD", "BADCE", "BD", true},
        {Command::Up, "A", "ABCDE", "A", false},
        {Command::Up, "AC", "ACBDE", "AC", true},
        {Command::Up, "AB", "BACDE", "AB", true},
        {Command::Up, "ABC", "BCADE", "ABC", true},
        {Command::Up, "ABCDE", "BCDEA", "ABCDE", true},
        {Command::Up, "ABD", "BADCE", "ABD", true},
        {Command::Down, "C", "ABDCE", "C", true},
        {Command::Down, "CD", "ABECD", "CD", true},
        {Command::Down, "E", "ABCDE", "E", false},
        {Command::Down, "DE", "ABCED", "DE", true},
        {Command::Down, "CDE", "ABECD", "CDE", true},
        {Command::Down, "ABCDE", "EABCD", "ABCDE", true},
        {Command::Down, "BDE", "ACBED", "BDE", true},
        {Command::Delete, "BD", "ACE", "", true},
        {Command::Delete, "ABCDE", "", "", true},
        {Command::Up, "", "ABCDE", "", false},
        {Command::Down, "", "ABCDE", "", false},
        {Command::Delete, "", "ABCDE", "", false},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(std::string(Name(c.command)) + " with selected: " + c.selected);
        CListCtrl list;
        FillLetters(list, "ABCDE");
        SelectLetters(list, c.selected);
        EXPECT_EQ(RunCommand(c.command, list), c.modified);
        EXPECT_EQ(Joined(list), c.linesAfter);
        EXPECT_EQ(SelectedSet(list), c.selectedAfter);
    }
}

TEST(MoveDelete, EmptyAndSingleLineLists) {
    for (Command command : {Command::Up, Command::Down, Command::Delete}) {
        SCOPED_TRACE(Name(command));
        CListCtrl empty;
        test::RecordingObserver observer;
        empty.SetObserver(&observer);
        EXPECT_FALSE(RunCommand(command, empty));
        EXPECT_EQ(empty.GetItemCount(), 0);
        EXPECT_EQ(observer.calls, 0);

        CListCtrl single;
        FillLetters(single, "A");
        SelectLetters(single, "A");
        EXPECT_EQ(RunCommand(command, single), command == Command::Delete);
        EXPECT_EQ(Joined(single), command == Command::Delete ? "" : "A");
    }
}

TEST(MoveDelete, TheFocusAndEveryOtherStateBitTravelWithTheirLines) {
    CListCtrl list;
    FillLetters(list, "ABCDE");
    list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED | 0x00F00000u, LVIS_ALL);
    list.SetItemState(1, 0x0000F000u, LVIS_ALL);
    ASSERT_TRUE(MoveUp(list));
    EXPECT_EQ(Joined(list), "ACBDE");
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 1);
    EXPECT_EQ(list.GetItemState(1, LVIS_ALL), LVIS_SELECTED | LVIS_FOCUSED | 0x00F00000u);
    EXPECT_EQ(list.GetItemState(2, LVIS_ALL), 0x0000F000u);

    ASSERT_TRUE(MoveDown(list));
    ASSERT_TRUE(MoveDown(list));
    EXPECT_EQ(Joined(list), "ABDCE");
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 3);
    EXPECT_EQ(list.GetNextItem(3, LVNI_FOCUSED), -1);
}

TEST(MoveDelete, RepeatedMoveUpCarriesALoneLineToTheTopAndStops) {
    CListCtrl list;
    FillLetters(list, "ABCDE");
    SelectLetters(list, "D");
    const char* expected[] = {"ABDCE", "ADBCE", "DABCE"};
    for (const char* lines : expected) {
        EXPECT_TRUE(MoveUp(list));
        EXPECT_EQ(Joined(list), lines);
    }
    EXPECT_FALSE(MoveUp(list));
    EXPECT_EQ(Joined(list), "DABCE");
    EXPECT_EQ(SelectedSet(list), "D");
}

TEST(MoveDelete, EachMoveUndoesTheOtherAwayFromTheEdge) {
    // Up then Down with the first line unselected, Down then Up with the last unselected.
    struct UndoCase {
        Command first, second;
        const char* selected;
    } cases[] = {
        {Command::Up, Command::Down, "B"},      {Command::Up, Command::Down, "BC"},
        {Command::Up, Command::Down, "BDF"},    {Command::Up, Command::Down, "BCDEFG"},
        {Command::Up, Command::Down, "DG"},     {Command::Down, Command::Up, "F"},
        {Command::Down, Command::Up, "EF"},     {Command::Down, Command::Up, "BDF"},
        {Command::Down, Command::Up, "ABCDEF"}, {Command::Down, Command::Up, "AD"},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(std::string(Name(c.first)) + " then " + Name(c.second) + ", selected: " + c.selected);
        CListCtrl list;
        FillLetters(list, "ABCDEFG");
        SelectLetters(list, c.selected);
        EXPECT_TRUE(RunCommand(c.first, list));
        EXPECT_TRUE(RunCommand(c.second, list));
        EXPECT_EQ(Joined(list), "ABCDEFG");
        EXPECT_EQ(SelectedSet(list), c.selected);
    }
}

TEST(MoveDelete, EqualTextsAndFullLinesAreExchangedWhole) {
    const std::string longA = std::string(1022, 'a') + "A";
    const std::string longB = std::string(1022, 'b') + "B";
    CListCtrl list;
    test::Fill(list, {"same", "same", longA, longB});
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(MoveUp(list));  // equal texts still count as a change

    list.SetItemState(0, 0, LVIS_SELECTED);
    list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(MoveUp(list));
    EXPECT_EQ(list.GetItemText(2), longB);
    EXPECT_EQ(list.GetItemText(3), longA);
}

struct ScrollCase {
    Command command;
    const char* selected;
    int row;  // the last row scrolled into view; -1 for none
};

TEST(MoveDelete, TheObserverHearsOnceAndTheLastScrollFollowsTheOuterLine) {
    // Up: the row now holding the lowest selected line; Down: the highest.
    const ScrollCase cases[] = {
        {Command::Up, "C", 1},     {Command::Up, "BD", 2},    {Command::Up, "ABCDE", 3},
        {Command::Up, "AC", 1},    {Command::Down, "C", 3},   {Command::Down, "BD", 2},
        {Command::Down, "ABCDE", 1}, {Command::Down, "CE", 3}, {Command::Delete, "BD", -1},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(std::string(Name(c.command)) + " with selected: " + c.selected);
        CListCtrl list;
        FillLetters(list, "ABCDE");
        SelectLetters(list, c.selected);
        test::RecordingObserver observer;
        list.SetObserver(&observer);
        RunCommand(c.command, list);
        EXPECT_EQ(observer.calls, 1);
        EXPECT_EQ(observer.last.ensureVisible, c.row);
        if (c.command == Command::Delete) {
            EXPECT_TRUE(observer.last.structure);
        } else {
            EXPECT_FALSE(observer.last.structure);
        }
    }
}

TEST(MoveDelete, TheObserverIsToldTheRangeOfExchangedRows) {
    CListCtrl list;
    FillLetters(list, "ABCDEFGH");
    SelectLetters(list, "CF");
    test::RecordingObserver observer;
    list.SetObserver(&observer);
    MoveDown(list);
    EXPECT_EQ(Joined(list), "ABDCEGFH");
    EXPECT_EQ(observer.calls, 1);
    EXPECT_EQ(observer.last.firstChanged, 2);
    EXPECT_EQ(observer.last.lastChanged, 6);
}

// The exchange written out with the list's text and state operations, one step at a
// time, as the commands are defined; the commands must give the same lists.
void ExchangeStepByStep(CListCtrl& list, int i, int j) {
    const std::string lineA(list.GetItemText(i)), lineB(list.GetItemText(j));
    const std::uint32_t stateA = list.GetItemState(i, LVIS_ALL);
    const std::uint32_t stateB = list.GetItemState(j, LVIS_ALL);
    list.SetItemText(i, lineB);
    list.SetItemText(j, lineA);
    list.SetItemState(i, stateB, LVIS_ALL);
    list.SetItemState(j, stateA, LVIS_ALL);
}

TEST(MoveDelete, CommandsMatchTheExchangeLoopsOnAMixedList) {
    for (Command command : {Command::Up, Command::Down}) {
        SCOPED_TRACE(Name(command));
        CListCtrl fast, reference;
        for (int i = 0; i < 400; ++i) {
            const std::uint32_t bits = (i * 37 % 11 < 5 ? LVIS_SELECTED : 0) | (i == 123 ? LVIS_FOCUSED : 0) |
                                       (static_cast<std::uint32_t>(i % 4) << 12);
            for (CListCtrl* list : {&fast, &reference}) {
                list->InsertItem(i, "line " + std::to_string(i));
                list->SetItemState(i, bits, LVIS_ALL);
            }
        }
        for (int pass = 0; pass < 3; ++pass) {
            RunCommand(command, fast);
            if (command == Command::Up) {
                for (int i = reference.GetNextItem(0, LVNI_SELECTED | LVNI_BELOW); i > 0;
                     i = reference.GetNextItem(i, LVNI_SELECTED | LVNI_BELOW))
                    ExchangeStepByStep(reference, i, i - 1);
            } else {
                for (int i = reference.GetNextItem(reference.GetItemCount() - 1, LVNI_SELECTED | LVNI_ABOVE);
                     i >= 0; i = reference.GetNextItem(i, LVNI_SELECTED | LVNI_ABOVE))
                    ExchangeStepByStep(reference, i, i + 1);
            }
        }
        ASSERT_EQ(fast.GetItemCount(), reference.GetItemCount());
        for (int i = 0; i < fast.GetItemCount(); ++i) {
            ASSERT_EQ(fast.GetItemText(i), reference.GetItemText(i)) << "row " << i;
            ASSERT_EQ(fast.GetItemState(i, LVIS_ALL), reference.GetItemState(i, LVIS_ALL)) << "row " << i;
        }
    }
}

}  // namespace
}  // namespace tavrin
