/*
 * Runs one line at a time through the commands in order, tracking whether it is selected and
 * replacing its text at each --renumber that numbers it; the numberers live on from line to line.
 */
#include "cli/LineSteps.h"

namespace tavrin::cli {

// commands is held by reference and must outlive this object.
LineSteps::LineSteps(const std::vector<Command>& commands, std::uint64_t numberedBefore) : commands_(commands) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].kind == Command::Renumber) {
            numberers_.emplace_back(commands[i].renumber, numberers_.empty() ? numberedBefore : 0);
            lastEdit_ = i;
        }
        if (commands[i].kind == Command::Match) lastEdit_ = kNone;  // it needs the whole text
    }
}

NumberedLine LineSteps::Apply(std::uint64_t number, std::string_view text, CodePage cp) {
    bool selected = true;  // before any --select or --match every line is
    auto numberer = numberers_.begin();
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        switch (command.kind) {
        case Command::Select: selected = InLineRanges(command.lines, number); break;
        case Command::Match: selected = command.pattern->Matches(text); break;
        case Command::Renumber: {
            // Taken before the selection is checked: a skipped --renumber must still use up its
            // entry, or the next one would get the wrong numberer.
            LineNumberer& renumber = *numberer++;
            if (!selected) break;
            if (i == lastEdit_) {
                // Leaving early is sound, as no --match or --renumber follows and a later --select
                // doesn't change the text.
                if (const std::optional<NumberedLine> numbered = renumber.Pieces(text, cp)) return *numbered;
                break;
            }
            std::size_t length = 0;
            // text may lie in the buffer written last, so the new line goes into the other one;
            // next_ flips only once that buffer is in use.
            if (renumber.Number(text, cp, buffers_[next_], length)) {
                text = std::string_view(buffers_[next_], length);
                next_ ^= 1;
            }
            break;
        }
        case Command::MoveUp:
        case Command::MoveDown:
        case Command::Delete: break;  // never here: see CanStream
        }
    }
    return {text, {}, {}};
}

}  // namespace tavrin::cli
