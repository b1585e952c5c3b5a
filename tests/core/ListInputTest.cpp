// The line view's behaviour without a window: what each gesture does to the state
// words, where the focus and the anchor go, and which row is scrolled to.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "ListHelpers.h"
#include "core/EditCommands.h"
#include "core/ListInput.h"

namespace tavrin {
namespace {

using Key = ListInput::Key;
constexpr ListInput::Modifiers kNone{};
constexpr ListInput::Modifiers kShift{.shift = true};
constexpr ListInput::Modifiers kCtrl{.ctrl = true};
constexpr ListInput::Modifiers kCtrlShift{.shift = true, .ctrl = true};

// A shell without a window: hands every change to the input first, as a shell must,
// and notes what it was told.
class ListInputTest : public ::testing::Test, private ListObserver {
protected:
    ListInputTest() { list_.SetObserver(this); }
    ~ListInputTest() override { list_.SetObserver(nullptr); }

    void Load(std::string_view letters) {
        CListCtrl fresh;
        test::FillLetters(fresh, letters);
        list_.ReplaceAll(std::move(fresh));
    }

    // One character a row: '.' nothing, 's' selected, 'f' focused, 'F' both.
    std::string States() const {
        std::string marks;
        for (int i = 0; i < list_.GetItemCount(); ++i) {
            const bool selected = list_.GetItemState(i, LVIS_SELECTED) != 0;
            const bool focused = list_.GetItemState(i, LVIS_FOCUSED) != 0;
            marks += selected ? (focused ? 'F' : 's') : (focused ? 'f' : '.');
        }
        return marks;
    }

    struct Step {
        const char* name;
        std::function<void()> act;
        const char* states;
        int scrolledTo;  // -1: no row
    };
    void Run(std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            calls_ = 0;
            scrolledTo_ = -1;
            step.act();
            EXPECT_EQ(States(), step.states);
            EXPECT_EQ(scrolledTo_, step.scrolledTo);
            EXPECT_LE(calls_, 1) << "one change a gesture";
            EXPECT_EQ(input_.Focus(), list_.GetNextItem(-1, LVNI_FOCUSED));
            int selected = 0;
            for (char c : States()) selected += c == 's' || c == 'F';
            EXPECT_EQ(list_.GetSelectedCount(), selected);
        }
    }

    std::function<void()> Press(int row, ListInput::Modifiers m = kNone) {
        return [=, this] {
            input_.Press(row, m);
            input_.Release();
        };
    }
    std::function<void()> Press(Key key, ListInput::Modifiers m = kNone) {
        return [=, this] { EXPECT_TRUE(input_.KeyDown(key, m)); };
    }
    // The character c typed after ms milliseconds, in texts of characters at most 100 ms
    // apart, compared in either case as a shell compares a typed ASCII text.
    std::function<void()> Type(char c, std::int64_t after = 10) {
        return [=, this] {
            now_ += after;
            input_.Type(static_cast<char32_t>(c), now_, 100, [](std::u32string_view typed) -> ListInput::LineTest {
                std::string prefix;
                for (char32_t t : typed) prefix += static_cast<char>(t | 0x20);
                return [prefix](std::string_view line) {
                    if (line.size() < prefix.size()) return false;
                    for (std::size_t i = 0; i < prefix.size(); ++i)
                        if ((line[i] | 0x20) != prefix[i]) return false;
                    return true;
                };
            });
        };
    }

    CListCtrl list_;
    ListInput input_{list_};
    int calls_ = 0;
    std::int64_t now_ = 0;
    int scrolledTo_ = -1;
    ListChange last_;
    std::optional<ListInput::ScrollPosition> scroll_;  // as a shell asks it, of each change

private:
    void OnListChanged(const ListChange& change) override {
        input_.OnListChanged(change);
        ++calls_;
        scrolledTo_ = change.ensureVisible;
        last_ = change;
        scroll_ = input_.ScrollAfter(change);
    }
};

TEST_F(ListInputTest, ShiftClickSelectsFromTheAnchorAloneCtrlShiftClickAdds) {
    Load("ABCDEF");
    Run({
        {"click", Press(1), ".F....", 1},
        {"Ctrl+click", Press(3, kCtrl), ".s.F..", 3},
        {"Shift+click", Press(5, kShift), "...ssF", 5},
        {"Shift+click the other way", Press(2, kShift), "..Fs..", 2},
        {"Ctrl+Shift+click", Press(0, kCtrlShift), "Fsss..", 0},
        {"Ctrl+click deselects", Press(2, kCtrl), "ssfs..", 2},
        {"Ctrl+Shift+click adds", Press(4, kCtrlShift), "ssssF.", 4},
        {"Ctrl+Shift+click shrinks", Press(3, kCtrlShift), "sssF..", 3},
        {"Shift+click", Press(5, kShift), "..sssF", 5},
        {"click on no row", Press(-1), ".....f", -1},
        {"Shift+click from the anchor", Press(3, kShift), "..sF..", 3},
        {"click", Press(0), "F.....", 0},
    });
    EXPECT_EQ(test::Joined(list_), "ABCDEF");
}

TEST_F(ListInputTest, KeysMoveTheFocusAndShiftSelectsFromTheAnchor) {
    Load("ABCDEFGH");
    input_.SetPageRows(3);
    Run({
        {"Down with no focus goes to the first row", Press(Key::Down), "F.......", 0},
        {"Down", Press(Key::Down), ".F......", 1},
        {"Shift+Down", Press(Key::Down, kShift), ".sF.....", 2},
        {"Shift+PgDn", Press(Key::PageDown, kShift), ".ssssF..", 5},
        {"Shift+End", Press(Key::End, kShift), ".ssssssF", 7},
        {"Shift+Home passes the anchor", Press(Key::Home, kShift), "Fs......", 0},
        {"Shift+Down shrinks", Press(Key::Down, kShift), ".F......", 1},
        {"Ctrl+Down moves the focus only", Press(Key::Down, kCtrl), ".sf.....", 2},
        {"and again", Press(Key::Down, kCtrl), ".s.f....", 3},
        {"Ctrl+Space selects", Press(Key::Space, kCtrl), ".s.F....", 3},
        {"Ctrl+Space deselects", Press(Key::Space, kCtrl), ".s.f....", 3},
        {"Space selects", Press(Key::Space), ".s.F....", 3},
        {"Shift+Down selects from the anchor alone", Press(Key::Down, kShift), "...sF...", 4},
        {"Ctrl+Home", Press(Key::Home, kCtrl), "f..ss...", 0},
        {"Ctrl+Space sets the anchor", Press(Key::Space, kCtrl), "F..ss...", 0},
        {"Ctrl+Shift+Down adds", Press(Key::Down, kCtrlShift), "sF.ss...", 1},
        {"Ctrl+Shift+PgDn adds", Press(Key::PageDown, kCtrlShift), "ssssF...", 4},
        {"Ctrl+Shift+End", Press(Key::End, kCtrlShift), "sssssssF", 7},
        {"Ctrl+Shift+PgUp gives back", Press(Key::PageUp, kCtrlShift), "ssssF...", 4},
        {"Shift+Home replaces", Press(Key::Home, kShift), "F.......", 0},
        {"PgDn", Press(Key::PageDown), "...F....", 3},
        {"PgUp", Press(Key::PageUp), "F.......", 0},
        {"PgUp stops at the top", Press(Key::PageUp), "F.......", 0},
        {"Up at the top", Press(Key::Up), "F.......", 0},
        {"End", Press(Key::End), ".......F", 7},
        {"Down at the end", Press(Key::Down), ".......F", 7},
        {"PgDn at the end", Press(Key::PageDown, kShift), ".......F", 7},
        {"Home", Press(Key::Home), "F.......", 0},
    });
}

// A line selected earlier and out of sight is never kept by Shift alone.
TEST_F(ListInputTest, ShiftLeavesNoLineSelectedBeforeCtrlShiftKeepsThem) {
    const struct {
        const char* name;
        ListInput::Modifiers toEnd;
        const char* selected;
        const char* kept;  // by Delete
    } cases[] = {
        {"Shift+End", kShift, "..ssF", "AB"},
        {"Ctrl+Shift+End", kCtrlShift, "s.ssF", "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("ABCDE");
        Run({
            {"Home", Press(Key::Home), "F....", 0},
            {"Ctrl+Down", Press(Key::Down, kCtrl), "sf...", 1},
            {"Ctrl+Down", Press(Key::Down, kCtrl), "s.f..", 2},
            {"Ctrl+Space", Press(Key::Space, kCtrl), "s.F..", 2},
            {"to the end", Press(Key::End, c.toEnd), c.selected, 4},
        });
        DeleteLines(list_);
        EXPECT_EQ(test::Joined(list_), c.kept);
    }
    Load("ABCDEFGH");
    Run({
        {"click line 3", Press(2), "..F.....", 2},
        {"Ctrl+click line 6", Press(5, kCtrl), "..s..F..", 5},
        {"Shift+click line 8", Press(7, kShift), ".....ssF", 7},
    });
}

TEST_F(ListInputTest, DraggingSelectsFromThePressToThePointer) {
    Load("ABCDEF");
    Run({
        {"Ctrl+click first", Press(5, kCtrl), ".....F", 5},
        {"press", [&] { input_.Press(1, kNone); }, ".F....", 1},
        {"drag down", [&] { input_.Drag(4); }, ".sssF.", 4},
        {"drag back", [&] { input_.Drag(2); }, ".sF...", 2},
        {"drag above the press", [&] { input_.Drag(0); }, "Fs....", 0},
        {"drag past the end", [&] { input_.Drag(99); }, ".ssssF", 5},
        {"release", [&] { input_.Release(); }, ".ssssF", -1},
        {"no drag after the release", [&] { input_.Drag(1); }, ".ssssF", -1},
        {"Ctrl+press on a selected row", [&] { input_.Press(3, kCtrl); }, ".ssfss", 3},
        {"drags unselect", [&] { input_.Drag(5); }, ".ss..f", 5},
        {"and give back going back", [&] { input_.Drag(4); }, ".ss.fs", 4},
        {"release", [&] { input_.Release(); }, ".ss.fs", -1},
    });
}

// Rows 10 pixels high, mostly with the view scrolled to row 2 of six.
TEST_F(ListInputTest, APressIsOnTheRowUnderThePointerADragReachesOneAsIfTheRowsWentOn) {
    const struct {
        const char* where;
        int top, y;
        int pressed, dragged;
    } cases[] = {
        {"on the first row shown", 2, 0, 2, 2},
        {"on the second row shown", 2, 19, 3, 3},
        {"just above the rows shown", 2, -1, 1, 1},
        {"two rows above them", 2, -11, 0, 0},
        {"far above the first row", 2, -500, -1, 0},
        {"above a view at the top", 0, -1, -1, 0},
        {"below the last row, in the view", 0, 65, -1, 5},
        {"far below the view", 2, 1000, -1, 5},
    };
    Load("ABCDEF");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(input_.RowAt(c.top, c.y, 10), c.pressed);
        EXPECT_EQ(input_.DragRow(c.top, c.y, 10), c.dragged);
    }
    Load("");
    EXPECT_EQ(input_.RowAt(0, 5, 10), -1) << "an empty list";
    EXPECT_EQ(input_.DragRow(0, 5, 10), -1) << "an empty list";
}

// Other lines are shown from the top left; Delete keeps the rows shown where they were.
TEST_F(ListInputTest, TheViewKeepsItsPlaceAcrossDeleteOnly) {
    using Position = std::optional<ListInput::ScrollPosition>;
    const ListInput::ScrollPosition kept{.top = 7, .left = 30};
    const struct {
        const char* name;
        std::function<void()> act;
        Position scroll;
    } steps[] = {
        {"a file read", [&] { Load("ABCDEFGHIJ"); }, ListInput::ScrollPosition{}},
        {"a click", Press(1), std::nullopt},
        {"Delete", [&] { input_.KeepingScroll(kept, [&] { DeleteLines(list_); }); }, kept},
        {"a move", [&] { MoveDown(list_); }, std::nullopt},
        {"Delete of nothing", [&] {
             input_.Press(-1, kNone);
             input_.KeepingScroll(kept, [&] { DeleteLines(list_); });
         }, std::nullopt},
        {"then a file read", [&] { Load("XYZ"); }, ListInput::ScrollPosition{}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        scroll_.reset();
        step.act();
        EXPECT_EQ(scroll_, step.scroll);
    }
}

TEST_F(ListInputTest, AfterAMoveTheAnchorGoesWithTheFocusLine) {
    Load("ABCDEFGH");
    Run({
        {"click B", Press(1), ".F......", 1},
        {"Shift+Down", Press(Key::Down, kShift), ".sF.....", 2},
        {"Shift+Down", Press(Key::Down, kShift), ".ssF....", 3},
        {"Move down", [&] { MoveDown(list_); }, "..ssF...", 2},
    });
    EXPECT_EQ(test::Joined(list_), "AEBCDFGH");
    EXPECT_EQ(input_.Anchor(), 2);
    Run({
        {"Shift+Down selects from the anchor", Press(Key::Down, kShift), "..sssF..", 5},
        {"Shift+Up", Press(Key::Up, kShift), "..ssF...", 4},
        {"Shift+Up shrinks", Press(Key::Up, kShift), "..sF....", 3},
        {"Shift+Up", Press(Key::Up, kShift), "..F.....", 2},
        {"Move up", [&] { MoveUp(list_); }, ".F......", 1},
        {"Shift+Up past the anchor", Press(Key::Up, kShift), "Fs......", 0},
    });
    EXPECT_EQ(test::Joined(list_), "ABECDFGH");
}

TEST_F(ListInputTest, WithoutAFocusKeysStartAtTheirEnd) {
    Load("ABCD");
    Run({
        {"End", Press(Key::End), "...F", 3},
        {"other lines", [&] { Load("ABCD"); }, "....", -1},
        {"Shift+PgDn", Press(Key::PageDown, kShift), "F...", 0},
        {"other lines", [&] { Load("ABCD"); }, "....", -1},
        {"Space selects nothing", Press(Key::Space), "....", -1},
        {"Up", Press(Key::Up, kCtrl), "f...", 0},
    });
}

TEST_F(ListInputTest, ReadingOrDeletingStartsAgainFromTheFocusLeft) {
    Load("ABCDE");
    Run({
        {"click", Press(1), ".F...", 1},
        {"Ctrl+click", Press(3, kCtrl), ".s.F.", 3},
        {"Ctrl+Down", Press(Key::Down, kCtrl), ".s.sf", 4},
        {"Delete", [&] { DeleteLines(list_); }, "..f", -1},
        {"Shift+Up from the focus", Press(Key::Up, kShift), ".Fs", 1},
        {"other lines", [&] { Load("XYZW"); }, "....", -1},
        {"Down starts at the top", Press(Key::Down), "F...", 0},
    });
}

TEST_F(ListInputTest, TypedTextGoesToTheNextLineStartingWithIt) {
    CListCtrl lines;
    test::Fill(lines, {"alpha", "x", "Beta", "y", "be", "bad"});
    list_.ReplaceAll(std::move(lines));
    Run({
        {"a letter, either case", Type('b', 1000), "..F...", 2},
        {"the same letter goes on", Type('b'), "....F.", 4},
        {"and on", Type('b'), ".....F", 5},
        {"and round", Type('b'), "..F...", 2},
        {"a new search starts after the focus", Type('b', 1000), "....F.", 4},
        {"a longer text may stay on the focus", Type('e'), "....F.", 4},
        {"two letters", Type('a', 1000), "F.....", 0},
        {"a text no line starts with", Type('z', 1000), "F.....", -1},
        {"a letter no line starts with", Type('q'), "F.....", -1},
    });
}

// A blank is part of the text being typed; where none is (too late, or after another
// key or a click), it is the Space key and selects the focused line.
TEST_F(ListInputTest, ABlankGoesOnWithTheTextTypedAndIsSpaceWithout) {
    CListCtrl lines;
    test::Fill(lines, {"x", "a 2", "a 15", " b", "y"});
    list_.ReplaceAll(std::move(lines));
    Run({
        {"click", Press(0), "F....", 0},
        {"a letter", Type('a', 1000), ".F...", 1},
        {"a blank goes on with it", Type(' '), ".F...", 1},
        {"so does a digit after it", Type('1'), "..F..", 2},
        {"a blank too late is Space, not a line starting with one", Type(' ', 1000), "..F..", 2},
        {"Ctrl+Down", Press(Key::Down, kCtrl), "..sf.", 3},
        {"a blank after a key is Space", Type(' '), "..sF.", 3},
        {"a letter after Space starts a text", Type('a'), ".F...", 1},
        {"a blank in it", Type(' '), ".F...", 1},
        {"Ctrl+click", Press(4, kCtrl), ".s..F", 4},
        {"Ctrl+click again", Press(4, kCtrl), ".s..f", 4},
        {"a blank after a click is Space", Type(' '), ".s..F", 4},
    });
}

// Random gestures and commands on a short list: the counts and the focus stay true;
// each Shift gesture selects the rows from the anchor to the focus and no other, each
// Ctrl+Shift gesture those rows and, elsewhere, what the rows had before the run of
// Ctrl+Shift gestures began.
TEST_F(ListInputTest, ShiftGesturesReplaceCtrlShiftGesturesAdd) {
    Load("ABCDEFGHIJKLMNOPQRST");
    input_.SetPageRows(4);
    std::uint64_t seed = 12345;
    const auto below = [&](int n) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((seed >> 33) % static_cast<std::uint64_t>(n));
    };
    const Key keys[] = {Key::Up, Key::Down, Key::PageUp, Key::PageDown, Key::Home, Key::End, Key::Space};
    std::string before;  // the states before the current run of Ctrl+Shift gestures
    bool moved = false;  // a command moved lines since the run began
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        const int what = below(10);
        if (what >= 8) {
            (what == 8 ? MoveUp : MoveDown)(list_);
            moved = true;
            continue;
        }
        const bool shift = what < 4;
        const bool ctrl = what >= 2 && what <= 5;
        const bool adding = shift && ctrl;
        if (!adding) {
            before.clear();
            moved = false;
        } else if (before.empty()) {
            before = States();
        }
        const ListInput::Modifiers modifiers{.shift = shift, .ctrl = ctrl};
        if (what % 2 == 0) {
            input_.Press(what == 6 ? below(21) - 1 : below(20), modifiers);  // -1: on no row
            input_.Release();
        } else {
            input_.KeyDown(keys[below(shift ? 6 : 7)], modifiers);
        }
        int selected = 0, focused = 0;
        for (char c : States()) {
            selected += c == 's' || c == 'F';
            focused += c == 'f' || c == 'F';
        }
        ASSERT_EQ(list_.GetSelectedCount(), selected);
        ASSERT_LE(focused, 1);
        ASSERT_EQ(input_.Focus(), list_.GetNextItem(-1, LVNI_FOCUSED));
        if (!shift || moved || input_.Focus() < 0) continue;
        const int low = std::min(input_.Anchor(), input_.Focus()), high = std::max(input_.Anchor(), input_.Focus());
        const std::string now = States();
        for (int row = 0; row < list_.GetItemCount(); ++row) {
            const bool on = now[row] == 's' || now[row] == 'F';
            if (row >= low && row <= high)
                ASSERT_TRUE(on) << row << " " << now;
            else
                ASSERT_EQ(on, adding && (before[row] == 's' || before[row] == 'F')) << row << " " << before << " " << now;
        }
    }
}

// A gesture writes only the rows it changes: Shift+End selects all lines, one more
// Shift+Up changes one row, and the change told covers that row alone.
TEST_F(ListInputTest, AShiftGestureTellsOnlyTheRowsItChanged) {
    Load(std::string(1000, 'x'));
    input_.KeyDown(Key::Home, kNone);
    input_.KeyDown(Key::End, kShift);
    EXPECT_EQ(list_.GetSelectedCount(), 1000);
    EXPECT_EQ(last_.firstChanged, 0);
    EXPECT_EQ(last_.lastChanged, 999);
    input_.KeyDown(Key::Up, kShift);
    EXPECT_EQ(list_.GetSelectedCount(), 999);
    EXPECT_EQ(last_.firstChanged, 998);
    EXPECT_EQ(last_.lastChanged, 999);
    input_.KeyDown(Key::Down, kNone);
    EXPECT_EQ(list_.GetSelectedCount(), 1);
}

}  // namespace
}  // namespace tavrin
