#pragma once
// Which lines the tool's commands select, for the line list and the stream alike.
// Before the first --select or --match every line is selected; each of them replaces
// the selection: --select by the lines' numbers, --match by their texts.
#include <cstdint>
#include <optional>
#include <string_view>

#include "cli/CommandLine.h"
#include "cli/NextOccurrence.h"
#include "doc/Archive.h"

namespace tavrin::cli {

inline constexpr bool kSelectedBeforeAnyChoice = true;

// Whether a command chooses the selection.
inline bool Selects(const Command& command) {
    return command.kind == Command::Select || command.kind == Command::Match;
}

// The selection one --select or --match makes, asked line after line.
class Selector {
public:
    explicit Selector(const Command& command) : command_(command), lines_(command.lines) {
        if (command.kind == Command::Match && !command.pattern->Required().empty())
            required_.emplace(command.pattern->Required());
    }
    // Whether the line of 1-based number, holding text, is selected. Lines are asked in
    // the order of their numbers.
    bool Selected(std::uint64_t number, std::string_view text) {
        if (command_.kind == Command::Match) return command_.pattern->Matches(text);
        return lines_.Contains(number);
    }
    // The same for a line just read, as it was read, from reader.
    bool Selected(std::uint64_t number, std::string_view text, const CArchive& reader) {
        if (!required_) return Selected(number, text);
        return required_->In(text, reader.AheadOf(text)) && command_.pattern->MatchesHolding(text);
    }

    // The stream offset before which no line of those reader has yet to read that ends
    // there is selected, as far as is known without asking for each (0: nothing).
    std::uint64_t NoneBefore(const CArchive& reader) { return required_ ? required_->NoneBefore(reader.Unread()) : 0; }

private:
    const Command& command_;
    LineRangeCursor lines_;
    std::optional<NextOccurrence> required_;  // --match: where its required text occurs next
};

}  // namespace tavrin::cli
