#pragma once
// The editing commands by their command ids, the same for both shells, whichever menu
// item, toolbar button or key gave them: each runs on the document, through its
// history. What a command needs of the shell (the Number dialog, the rows shown) the
// shell gives through EditShell.
#include <cstdint>
#include <functional>
#include <optional>

#include "document/RenumDoc.h"

namespace tavrin {

class EditShell {
public:
    virtual ~EditShell() = default;
    // Renumber's start number, step and width, from the Number dialog; nothing when it
    // was cancelled.
    virtual std::optional<RenumberOptions> AskRenumbering() = 0;
    // Runs command (Delete) so that the rows shown stay where they were, as far as lines
    // remain below them.
    virtual void KeepingRowsShown(const std::function<void()>& command) = 0;
};

// Runs the editing command id (Move up, Move down, Delete, Renumber, Undo, Redo) on
// doc; false, with nothing done, for any other id.
bool RunEditCommand(unsigned id, CRenumDoc& doc, EditShell& shell);

}  // namespace tavrin
