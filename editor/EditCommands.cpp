#include "editor/EditCommands.h"

#include "core/LineSelection.h"
#include "res/resource.h"

namespace tavrin {

bool RunEditCommand(unsigned id, CRenumDoc& doc, EditShell& shell) {
    switch (id) {
    case ID_EDIT_MOVEUP: doc.MoveUp(); return true;
    case ID_EDIT_MOVEDOWN: doc.MoveDown(); return true;
    case ID_EDIT_DELETELINES: shell.KeepingRowsShown([&doc] { doc.DeleteLines(); }); return true;
    case ID_EDIT_RENUMBER:
        // With nothing selected the dialog still asks, and the command then changes nothing.
        if (const std::optional<RenumberOptions> options = shell.AskRenumbering()) doc.Renumber(*options);
        return true;
    case ID_EDIT_SELECT_MATCHING:
        if (const std::optional<MatchChoice> choice = shell.AskMatchChoice()) {
            const Pattern& pattern = *choice->pattern;
            SelectMatchingLines(doc.GetListCtrl(), [&pattern](std::string_view line) { return pattern.Matches(line); },
                                choice->add);
        }
        return true;
    case ID_EDIT_GOTO_LINE:
        if (const std::optional<int> line = shell.AskLineNumber(doc.GetListCtrl().GetItemCount())) {
            GoToLine(doc.GetListCtrl(), *line - 1);
            shell.ShowNearMiddle(*line - 1);
        }
        return true;
    case ID_EDIT_UNDO: doc.Undo(); return true;
    case ID_EDIT_REDO: doc.Redo(); return true;
    }
    return false;
}

}  // namespace tavrin
