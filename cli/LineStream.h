#pragma once
// The stream: commands that never move a line (--select, --match, --renumber) carried
// out one line at a time, from the input into the output. Each line is selected and
// numbered as the commands in order select and number it in the line list (see
// ListCommands.h), so the bytes are those the list gives; but no list is built, and
// the memory taken does not grow with the file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Selection.h"
#include "core/EditCommands.h"
#include "doc/Archive.h"
#include "doc/ByteStream.h"
#include "doc/RereadableStream.h"

namespace tavrin::cli {

// Whether the commands can be carried out on one line after another: none moves or
// deletes a line.
bool Streamable(const std::vector<Command>& commands);

// What the commands make of one line after another.
class LineCommands {
public:
    explicit LineCommands(const std::vector<Command>& commands);
    LineCommands(const LineCommands&) = delete;  // lastEdit_ and onlyChoice_ point into steps_
    LineCommands& operator=(const LineCommands&) = delete;

    // The line of 1-based number after the commands, in code page cp; valid until the
    // next call. The last --renumber, where no --match follows it, leaves the line in
    // pieces, which spares a copy of every line. reader: the archive text was just read
    // from, as it was read.
    const NumberedLine& Apply(std::uint64_t number, std::string_view text, CodePage cp, const CArchive& reader);
    // Whether a --renumber was given the last line: its code page counted.
    bool Numbered() const { return numbered_; }
    // The stream offset before which every line of those reader has yet to read that
    // ends there is one no command changes, as far as is known without applying the
    // commands to each (0: nothing).
    std::uint64_t UnchangedBefore(const CArchive& reader) {
        return onlyChoice_ != nullptr ? onlyChoice_->NoneBefore(reader) : 0;
    }

private:
    // One command: a --select or --match, or a --renumber.
    struct Step {
        std::optional<Selector> select;
        std::optional<LineNumberer> renumber;
    };
    std::vector<Step> steps_;
    const Step* lastEdit_ = nullptr;  // the --renumber that may leave its line in pieces
    // The one --select or --match, where it comes first: what it does not select, no
    // command changes.
    Selector* onlyChoice_ = nullptr;
    bool numbered_ = false;
    NumberedLine line_;  // what Apply gave last
    char buffers_[2][kLineBufferSize];  // the text numbered last, and room for the next
    int next_ = 0;
};

// Carries the commands (Streamable) out on every line of input into out: in codePage,
// or, without one, in the code page the input turns out to be in, which out may be
// started over for. Returns that code page. Throws FileException or std::bad_alloc.
CodePage StreamLines(const std::vector<Command>& commands, RereadableStream& input, std::optional<CodePage> codePage,
                     ByteStream& out);

}  // namespace tavrin::cli
