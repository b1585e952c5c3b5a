#include "editor/DocumentState.h"

#include <utility>

#include "res/resource.h"

namespace tavrin {

DocumentState TakeDocumentState(std::string title, bool modified, EditHistory& history,
                                const StringTable& strings) {
    return {.title = std::move(title),
            .modified = modified,
            .canUndo = history.CanUndo(),
            .canRedo = history.CanRedo(),
            .note = history.TakeDroppedNote() ? strings.String(IDS_UNDO_DROPPED) : std::string()};
}

}  // namespace tavrin
