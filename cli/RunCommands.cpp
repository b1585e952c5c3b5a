#include "cli/RunCommands.h"

#include "core/EditCommands.h"

namespace tavrin::cli {

namespace {

void SelectMatching(CListCtrl& list, const PosixRegex& pattern) {
    for (int i = 0; i < list.GetItemCount(); ++i)
        list.SetItemState(i, pattern.Matches(list.GetItemText(i)) ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

}  // namespace

void RunCommands(const std::vector<Command>& commands, CListCtrl& list, CodePage codePage) {
    if (list.GetItemCount() > 0) list.SetItemStateRange(0, list.GetItemCount() - 1, LVIS_SELECTED, LVIS_SELECTED);
    for (const Command& command : commands) {
        switch (command.kind) {
        case Command::Select: SelectRanges(list, command.lines); break;
        case Command::Match: SelectMatching(list, *command.pattern); break;
        case Command::Renumber: Renumber(list, codePage, command.renumber); break;
        case Command::MoveUp: MoveUp(list); break;
        case Command::MoveDown: MoveDown(list); break;
        case Command::Delete: DeleteLines(list); break;
        }
    }
}

}  // namespace tavrin::cli
