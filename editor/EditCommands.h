#pragma once
// The editing commands by their command ids, the same for both shells, whichever menu
// item, toolbar button or key gave them: each runs on the document, through its
// history. What a command needs of the shell (the Number dialog, the rows shown) the
// shell gives through EditShell.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "document/Pattern.h"
#include "document/RenumDoc.h"

namespace tavrin {

// Select matching lines' answer, from its dialog: the pattern as the engine took it,
// and whether the lines it matches join the selection instead of replacing it.
struct MatchChoice {
    std::shared_ptr<const Pattern> pattern;
    bool add = false;
};

class EditShell {
public:
    virtual ~EditShell() = default;
    // Renumber's start number, step and width, from the Number dialog; nothing when it
    // was cancelled.
    virtual std::optional<RenumberOptions> AskRenumbering() = 0;
    // Select matching lines' pattern and choice; nothing when the dialog was cancelled.
    virtual std::optional<MatchChoice> AskMatchChoice() = 0;
    // Go to line's line number, from 1 to lines; nothing when the dialog was cancelled.
    virtual std::optional<int> AskLineNumber(int lines) = 0;
    // Runs command (Delete) so that the rows shown stay where they were, as far as lines
    // remain below them.
    virtual void KeepingRowsShown(const std::function<void()>& command) = 0;
    // Scrolls the view so that item is shown near its middle.
    virtual void ShowNearMiddle(int item) = 0;
};

// Runs the editing command id (Move up, Move down, Delete, Renumber, Select matching
// lines, Go to line, Undo, Redo) on doc; false, with nothing done, for any other id.
// Select matching lines and Go to line only select: they are no step of the history.
bool RunEditCommand(unsigned id, CRenumDoc& doc, EditShell& shell);

}  // namespace tavrin
