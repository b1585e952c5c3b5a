/*
 * Moves a selected pair of list rows up one place and checks the resulting order.
 */
#include <gtest/gtest.h>

#include "core/EditCommands.h"

using namespace tavrin;

TEST(Smoke, MoveUpRun) {
    CListCtrl list;
    for (const char* t : {"A", "B", "C", "D", "E"}) list.InsertItem(list.GetItemCount(), t);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(MoveUp(list));
    std::string all;
    for (int i = 0; i < list.GetItemCount(); ++i) all += list.GetItemText(i);
    // Rows 1 and 2, B and C, pass A together.
    EXPECT_EQ(all, "BCADE");
}
