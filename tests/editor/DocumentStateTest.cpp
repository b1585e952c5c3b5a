// What the frame is told of the document.
#include <gtest/gtest.h>

#include "TestStrings.h"
#include "editor/DocumentState.h"

namespace tavrin {
namespace {

TEST(DocumentState, TellsUndoRedoAndTheDroppedStepsOnce) {
    const test::TestStrings strings;
    CListCtrl list;
    for (const char* text : {"a", "b", "c"}) list.InsertItem(list.GetItemCount(), text);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EditHistory history;

    DocumentState state = TakeDocumentState("a.txt", false, history, strings);
    EXPECT_EQ(state.title, "a.txt");
    EXPECT_FALSE(state.modified);
    EXPECT_FALSE(state.canUndo);
    EXPECT_FALSE(state.canRedo);
    EXPECT_EQ(state.note, "");

    ASSERT_TRUE(history.MoveUp(list));
    state = TakeDocumentState("a.txt", true, history, strings);
    EXPECT_TRUE(state.modified);
    EXPECT_TRUE(state.canUndo);
    EXPECT_FALSE(state.canRedo);
    history.Undo(list);
    state = TakeDocumentState("a.txt", false, history, strings);
    EXPECT_FALSE(state.canUndo);
    EXPECT_TRUE(state.canRedo);

    // A history too small for any step drops it, and says so once.
    EditHistory tiny(1);
    ASSERT_TRUE(tiny.MoveDown(list));
    EXPECT_EQ(TakeDocumentState("a.txt", true, tiny, strings).note, "old steps are gone");
    EXPECT_EQ(TakeDocumentState("a.txt", true, tiny, strings).note, "");
}

}  // namespace
}  // namespace tavrin
