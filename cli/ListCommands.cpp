#include "cli/ListCommands.h"

#include "cli/Selection.h"
#include "core/EditCommands.h"

namespace tavrin::cli {

namespace {

void Select(CListCtrl& list, const Command& command) {
    CListCtrl::UpdateBatch batch(list);
    Selector selector(command);
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const bool selected = selector.Selected(static_cast<std::uint64_t>(i) + 1, list.GetItemText(i));
        list.SetItemState(i, selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
}

}  // namespace

void RunListCommands(const std::vector<Command>& commands, CListCtrl& list, CodePage codePage) {
    list.SetItemStateRange(0, list.GetItemCount() - 1, kSelectedBeforeAnyChoice ? LVIS_SELECTED : 0, LVIS_SELECTED);
    for (const Command& command : commands) {
        switch (command.kind) {
        case Command::Select:
        case Command::Match: Select(list, command); break;
        case Command::Renumber: Renumber(list, codePage, command.renumber); break;
        case Command::MoveUp: MoveUp(list); break;
        case Command::MoveDown: MoveDown(list); break;
        case Command::Delete: DeleteLines(list); break;
        }
    }
}

}  // namespace tavrin::cli
