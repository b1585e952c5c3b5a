#pragma once
// Which lines the tool's commands select, for the line list and the stream alike.
// Before the first --select or --match every line is selected; each of them replaces
// the selection: --select by the lines' numbers, --match by their texts.
#include <cstdint>
#include <string_view>

#include "cli/CommandLine.h"

namespace tavrin::cli {

inline constexpr bool kSelectedBeforeAnyChoice = true;

// Whether a command chooses the selection.
inline bool Selects(const Command& command) {
    return command.kind == Command::Select || command.kind == Command::Match;
}

// The selection one --select or --match makes, asked line after line.
class Selector {
public:
    explicit Selector(const Command& command) : command_(command), lines_(command.lines) {}
    // Whether the line of 1-based number, holding text, is selected. Lines are asked in
    // the order of their numbers.
    bool Selected(std::uint64_t number, std::string_view text) {
        if (command_.kind == Command::Match) return command_.pattern->Matches(text);
        return lines_.Contains(number);
    }

private:
    const Command& command_;
    LineRangeCursor lines_;
};

}  // namespace tavrin::cli
