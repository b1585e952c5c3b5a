#include "editor/EditCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "res/resource.h"

namespace tavrin {
namespace {

// Answers the Number dialog with options (nothing: Cancel) and notes what was asked of it.
class FakeShell : public EditShell {
public:
    FakeShell(const CRenumDoc& doc, std::optional<RenumberOptions> options) : doc_(doc), options_(options) {}

    std::optional<RenumberOptions> AskRenumbering() override {
        asked = true;
        return options_;
    }
    std::optional<MatchChoice> AskMatchChoice() override {
        asked = true;
        return choice;
    }
    std::optional<int> AskLineNumber(int lines) override {
        asked = true;
        linesOffered = lines;
        return line;
    }
    void ShowNearMiddle(int item) override { centred = item; }
    // Counts the commands that changed the lines while the rows shown were kept.
    void KeepingRowsShown(const std::function<void()>& command) override {
        const int before = doc_.GetListCtrl().GetItemCount();
        command();
        if (doc_.GetListCtrl().GetItemCount() != before) ++keeping;
    }

    std::optional<MatchChoice> choice;
    std::optional<int> line;
    bool asked = false;
    int linesOffered = -1;
    int centred = -1;
    int keeping = 0;

private:
    const CRenumDoc& doc_;
    std::optional<RenumberOptions> options_;
};

// "a 1", "b 2", "c 3" as if read from a file, the second line selected and focused.
void Open(CRenumDoc& doc) {
    CListCtrl fresh;
    for (const char* line : {"a 1", "b 2", "c 3"}) fresh.InsertItem(fresh.GetItemCount(), line);
    doc.TakeFile(fresh, CodePage::Cp932, "lines.txt", std::nullopt);
    doc.GetListCtrl().SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

std::vector<std::string> Lines(const CRenumDoc& doc) {
    std::vector<std::string> lines;
    for (int i = 0; i < doc.GetListCtrl().GetItemCount(); ++i) lines.emplace_back(doc.GetListCtrl().GetItemText(i));
    return lines;
}

TEST(EditCommands, EachIdRunsItsCommandOnTheDocument) {
    const struct {
        const char* name;
        unsigned id;
        std::optional<RenumberOptions> options;
        bool run;
        std::vector<std::string> lines;
        bool modified, asked;
        int keeping;
    } cases[] = {
        {"Move up", ID_EDIT_MOVEUP, {}, true, {"b 2", "a 1", "c 3"}, true, false, 0},
        {"Move down", ID_EDIT_MOVEDOWN, {}, true, {"a 1", "c 3", "b 2"}, true, false, 0},
        {"Delete keeps the rows shown", ID_EDIT_DELETELINES, {}, true, {"a 1", "c 3"}, true, false, 1},
        {"Renumber from the dialog's number", ID_EDIT_RENUMBER, RenumberOptions{.start = 7}, true,
         {"a 1", "b 7", "c 3"}, true, true, 0},
        {"Renumber cancelled", ID_EDIT_RENUMBER, {}, true, {"a 1", "b 2", "c 3"}, false, true, 0},
        {"no editing command", ID_FILE_SAVE, RenumberOptions{.start = 7}, false, {"a 1", "b 2", "c 3"}, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRenumDoc doc;
        Open(doc);
        FakeShell shell(doc, c.options);
        EXPECT_EQ(RunEditCommand(c.id, doc, shell), c.run);
        EXPECT_EQ(Lines(doc), c.lines);
        EXPECT_EQ(doc.IsModified(), c.modified);
        EXPECT_EQ(shell.asked, c.asked);
        EXPECT_EQ(shell.keeping, c.keeping);
    }
}

std::vector<int> Selected(const CRenumDoc& doc) {
    std::vector<int> rows;
    doc.GetListCtrl().ForEachState([&](int i, std::uint32_t state) {
        if (state & LVIS_SELECTED) rows.push_back(i);
    });
    return rows;
}

// Select matching lines and Go to line change the selection and the focus only: no
// step of the history, the document unmodified; a cancelled dialog changes nothing.
TEST(EditCommands, SelectingCommandsOnlySelect) {
    const auto pattern = std::make_shared<const Pattern>("[ac] ");
    const struct {
        const char* name;
        unsigned id;
        std::optional<MatchChoice> choice;
        std::optional<int> line;
        std::vector<int> selected;
        int focus, centred;
    } cases[] = {
        {"matching lines alone", ID_EDIT_SELECT_MATCHING, MatchChoice{pattern, false}, {}, {0, 2}, 0, -1},
        {"matching lines added", ID_EDIT_SELECT_MATCHING, MatchChoice{pattern, true}, {}, {0, 1, 2}, 0, -1},
        {"no line matches", ID_EDIT_SELECT_MATCHING, MatchChoice{std::make_shared<const Pattern>("z"), false}, {},
         {}, 1, -1},
        {"Select matching lines cancelled", ID_EDIT_SELECT_MATCHING, {}, {}, {1}, 1, -1},
        {"go to line 3", ID_EDIT_GOTO_LINE, {}, 3, {2}, 2, 2},
        {"Go to line cancelled", ID_EDIT_GOTO_LINE, {}, {}, {1}, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRenumDoc doc;
        Open(doc);
        FakeShell shell(doc, std::nullopt);
        shell.choice = c.choice;
        shell.line = c.line;
        EXPECT_TRUE(RunEditCommand(c.id, doc, shell));
        EXPECT_TRUE(shell.asked);
        EXPECT_EQ(Selected(doc), c.selected);
        EXPECT_EQ(doc.GetListCtrl().GetNextItem(-1, LVNI_FOCUSED), c.focus);
        EXPECT_EQ(shell.centred, c.centred);
        if (c.id == ID_EDIT_GOTO_LINE) EXPECT_EQ(shell.linesOffered, 3);
        EXPECT_EQ(Lines(doc), (std::vector<std::string>{"a 1", "b 2", "c 3"}));
        EXPECT_FALSE(doc.IsModified());
        EXPECT_FALSE(doc.History().CanUndo());
    }
}

TEST(EditCommands, UndoAndRedoGoThroughTheDocumentsHistory) {
    CRenumDoc doc;
    Open(doc);
    FakeShell shell(doc, std::nullopt);
    ASSERT_TRUE(RunEditCommand(ID_EDIT_MOVEUP, doc, shell));
    EXPECT_TRUE(RunEditCommand(ID_EDIT_UNDO, doc, shell));
    EXPECT_EQ(Lines(doc), (std::vector<std::string>{"a 1", "b 2", "c 3"}));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(RunEditCommand(ID_EDIT_REDO, doc, shell));
    EXPECT_EQ(Lines(doc), (std::vector<std::string>{"b 2", "a 1", "c 3"}));
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
}  // namespace tavrin
