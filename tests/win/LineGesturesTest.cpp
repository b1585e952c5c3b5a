// The selection gestures of the Windows line view, on the list's state words: which
// lines each gesture leaves selected and where the focus goes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "win/LineGestures.h"

namespace tavrin {
namespace {

using Move = LineGestures::Move;

struct Case {
    const char* name;
    std::function<void(LineGestures&)> gestures;
    std::vector<int> selected;
    int focus;
};

TEST(LineGestures, WhatEachGestureSelects) {
    constexpr int kPage = 4;
    const Case cases[] = {
        {"click", [](LineGestures& g) { g.Click(3, false, false); }, {3}, 3},
        {"click replaces", [](LineGestures& g) { g.Click(3, false, false); g.Click(5, false, false); }, {5}, 5},
        {"ctrl+click adds and takes away",
         [](LineGestures& g) { g.Click(1, false, false); g.Click(4, true, false); g.Click(6, true, false); g.Click(1, true, false); },
         {4, 6}, 1},
        {"shift+click from the anchor, either way",
         [](LineGestures& g) { g.Click(5, false, false); g.Click(2, false, true); }, {2, 3, 4, 5}, 2},
        {"shift+click again keeps the anchor",
         [](LineGestures& g) { g.Click(5, false, false); g.Click(2, false, true); g.Click(7, false, true); },
         {5, 6, 7}, 7},
        {"ctrl+shift+click adds the run",
         [](LineGestures& g) { g.Click(0, false, false); g.Click(4, true, false); g.Click(6, true, true); },
         {0, 4, 5, 6}, 6},
        {"click below the last line clears",
         [](LineGestures& g) { g.Click(2, false, false); g.Click(-1, false, false); }, {}, 2},
        {"down and up", [](LineGestures& g) { g.Click(2, false, false); g.Key(Move::Down, false, false, kPage); g.Key(Move::Down, false, false, kPage); g.Key(Move::Up, false, false, kPage); }, {3}, 3},
        {"shift+down twice", [](LineGestures& g) { g.Click(2, false, false); g.Key(Move::Down, false, true, kPage); g.Key(Move::Down, false, true, kPage); }, {2, 3, 4}, 4},
        {"shift+up past the anchor", [](LineGestures& g) { g.Click(2, false, false); g.Key(Move::Down, false, true, kPage); g.Key(Move::Up, false, true, kPage); g.Key(Move::Up, false, true, kPage); }, {1, 2}, 1},
        {"ctrl+down moves only the focus, ctrl+space selects",
         [](LineGestures& g) { g.Click(2, false, false); g.Key(Move::Down, true, false, kPage); g.Key(Move::Down, true, false, kPage); g.ToggleFocused(); },
         {2, 4}, 4},
        {"ctrl+space takes a selected line away", [](LineGestures& g) { g.Click(2, false, false); g.ToggleFocused(); }, {}, 2},
        {"page down", [](LineGestures& g) { g.Click(0, false, false); g.Key(Move::PageDown, false, false, kPage); }, {3}, 3},
        {"page down stops at the end", [](LineGestures& g) { g.Click(8, false, false); g.Key(Move::PageDown, false, false, kPage); }, {9}, 9},
        {"page up stops at the top", [](LineGestures& g) { g.Click(1, false, false); g.Key(Move::PageUp, false, false, kPage); }, {0}, 0},
        {"shift+end", [](LineGestures& g) { g.Click(6, false, false); g.Key(Move::End, false, true, kPage); }, {6, 7, 8, 9}, 9},
        {"shift+home", [](LineGestures& g) { g.Click(2, false, false); g.Key(Move::Home, false, true, kPage); }, {0, 1, 2}, 0},
        {"a key without a focus starts at the top", [](LineGestures& g) { g.Key(Move::Down, false, false, kPage); }, {0}, 0},
        {"end without a focus", [](LineGestures& g) { g.Key(Move::End, false, false, kPage); }, {9}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CListCtrl list;
        for (int i = 0; i < 10; ++i) list.AppendItem("line " + std::to_string(i));
        LineGestures gestures(list);
        c.gestures(gestures);
        std::vector<int> selected;
        for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = list.GetNextItem(i, LVNI_SELECTED))
            selected.push_back(i);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(gestures.Focus(), c.focus);
        // One line has the focus, never more.
        EXPECT_EQ(list.GetNextItem(c.focus, LVNI_FOCUSED), -1);
    }
}

TEST(LineGestures, KeysOnAnEmptyListDoNothing) {
    CListCtrl list;
    LineGestures gestures(list);
    EXPECT_EQ(gestures.Key(Move::Down, false, true, 4), -1);
    gestures.Click(0, false, false);
    gestures.ToggleFocused();
    EXPECT_EQ(gestures.Focus(), -1);
}

}  // namespace
}  // namespace tavrin
