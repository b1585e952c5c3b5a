#pragma once
// What the commands of a streaming run (see StreamCommands) do to one line after
// another, and the walk that carries them out on the lines of an archive.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "core/EditCommands.h"
#include "doc/Archive.h"
#include "doc/LineWriting.h"

namespace tavrin::cli {

// Thrown where lines were numbered as UTF-8 in a file that turns out to be 932.
struct NumberedAsUtf8 {};

class LineSteps {
public:
    // numberedBefore: how many lines the first --renumber numbered before the first
    // line given, where the walk begins part-way through the file.
    explicit LineSteps(const std::vector<Command>& commands, std::uint64_t numberedBefore = 0);

    // The line of 1-based number after the commands, in code page cp; valid until the
    // next call. The last --renumber, where no --match follows it, leaves the line in
    // pieces, which spares a copy of every line.
    NumberedLine Apply(std::uint64_t number, std::string_view text, CodePage cp);

private:
    static constexpr std::size_t kNone = SIZE_MAX;
    const std::vector<Command>& commands_;
    std::vector<LineNumberer> numberers_;  // one for each --renumber, in order
    std::size_t lastEdit_ = kNone;         // the --renumber that may leave its line in pieces
    char buffers_[2][kLineBufferSize];     // the text numbered last, and room for the next
    int next_ = 0;
};

// The code page the line just read from reader is numbered in: the one given, else
// UTF-8 while the bytes so far could be UTF-8 (a guess the rest of the file may prove
// wrong), else 932.
inline CodePage LineCodePage(const CArchive& reader, std::optional<CodePage> given) {
    if (given) return *given;
    return reader.Detector().StillUtf8() ? CodePage::Utf8 : CodePage::Cp932;
}

// Whether the line just read from reader, numbered in cp (see LineCodePage), is numbered
// as UTF-8 on a guess while the bytes so far held more than ASCII: were the file 932,
// the line could be numbered otherwise.
inline bool NumberedOnAGuess(const CArchive& reader, std::optional<CodePage> given, CodePage cp) {
    return !given && cp == CodePage::Utf8 && reader.Detector().SawMultibyte();
}

// Carries the steps out on every line of reader, the first one being line linesBefore
// + 1 of the file, and writes the lines into sink (see WriteLine). Returns whether a
// line was numbered as UTF-8 on a guess while the bytes so far held more than ASCII.
template <class Sink>
bool WalkLines(CArchive& reader, LineSteps& steps, std::optional<CodePage> given, std::uint64_t linesBefore,
               Sink& sink) {
    bool guessedUtf8 = false;
    std::uint64_t number = linesBefore;
    while (const std::optional<std::string_view> text = reader.ReadLine(kMaxLineBytes)) {
        const CodePage cp = LineCodePage(reader, given);
        guessedUtf8 = guessedUtf8 || NumberedOnAGuess(reader, given, cp);
        const NumberedLine written = steps.Apply(++number, *text, cp);
        WriteLine(sink, written.head, written.number, written.rest);
    }
    return guessedUtf8;
}

}  // namespace tavrin::cli
