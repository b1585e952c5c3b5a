#pragma once
// What the main frame shows of the document, the same in both shells, taken after each
// command, open and save: the title and modified mark of the caption, whether Undo and
// Redo are offered, and once, a note for the status bar that old steps of the history
// had to go to keep to its limit.
#include <string>

#include "editor/StringTable.h"
#include "core/EditHistory.h"

namespace tavrin {

struct DocumentState {
    std::string title;
    bool modified = false;
    bool canUndo = false;
    bool canRedo = false;
    std::string note;  // empty when there is nothing to tell
};

// title: the document's title as the flow gives it. Takes the history's note of dropped
// steps, so that it is told once.
DocumentState TakeDocumentState(std::string title, bool modified, EditHistory& history,
                                const StringTable& strings);

}  // namespace tavrin
