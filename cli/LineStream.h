#pragma once
// The stream: commands that never move a line (--select, --match, --renumber) carried
// out one line at a time, from the input into the output. Each line is selected and
// numbered as the commands in order select and number it in the line list (see
// ListCommands.h), so the bytes are those the list gives; but no list is built, and
// the memory taken does not grow with the file.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Selection.h"
#include "core/EditCommands.h"
#include "document/ByteStream.h"
#include "document/RereadableStream.h"

namespace tavrin::cli {

// Whether the commands can be carried out on one line after another: none moves or
// deletes a line.
bool Streamable(const std::vector<Command>& commands);

// What the commands make of one line after another.
class LineCommands {
public:
    explicit LineCommands(const std::vector<Command>& commands);

    // The line of 1-based number after the commands, in code page cp: its text as read
    // in head, or numbered in three pieces, which the writer takes as they are; valid
    // until the next call.
    NumberedLine Apply(std::uint64_t number, std::string_view text, CodePage cp);
    // Whether a --renumber was given the last line: its code page counted.
    bool Numbered() const { return numbered_; }

private:
    // One command: a --select or --match, or a --renumber; joined holds the line in one
    // piece for it where an earlier --renumber left it in three.
    struct Step {
        std::optional<Selector> select;
        std::optional<LineNumberer> renumber;
        std::array<char, kLineBufferSize> joined;
    };
    std::vector<Step> steps_;
    bool numbered_ = false;
};

// Carries the commands (Streamable) out on every line of input into out: in codePage,
// or, without one, in the code page the input turns out to be in, which out may be
// started over for. Returns that code page. Throws FileException or std::bad_alloc.
CodePage StreamLines(const std::vector<Command>& commands, RereadableStream& input, std::optional<CodePage> codePage,
                     ByteStream& out);

}  // namespace tavrin::cli
