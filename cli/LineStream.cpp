#include "cli/LineStream.h"

#include <algorithm>
#include <cassert>

#include "doc/Archive.h"
#include "doc/CodePageRounds.h"

namespace tavrin::cli {

bool Streamable(const std::vector<Command>& commands) {
    return std::none_of(commands.begin(), commands.end(), [](const Command& command) {
        return command.kind == Command::MoveUp || command.kind == Command::MoveDown || command.kind == Command::Delete;
    });
}

LineCommands::LineCommands(const std::vector<Command>& commands) {
    assert(Streamable(commands));
    steps_.reserve(commands.size());
    constexpr std::size_t kNone = SIZE_MAX;
    std::size_t lastEdit = kNone;
    int choices = 0;
    for (const Command& command : commands) {
        Step& step = steps_.emplace_back();
        if (Selects(command)) {
            step.select.emplace(command);
            ++choices;
        }
        if (command.kind == Command::Renumber) {
            step.renumber.emplace(command.renumber);
            lastEdit = steps_.size() - 1;
        }
        if (command.kind == Command::Match) lastEdit = kNone;  // it needs the whole text
    }
    if (lastEdit != kNone) lastEdit_ = &steps_[lastEdit];  // steps_ grows no more
    if (choices == 1 && steps_.front().select) onlyChoice_ = &*steps_.front().select;
}

const NumberedLine& LineCommands::Apply(std::uint64_t number, std::string_view text, CodePage cp,
                                        const CArchive& reader) {
    bool selected = kSelectedBeforeAnyChoice;
    bool asRead = true;  // text is still the line as the reader read it
    numbered_ = false;
    for (Step& step : steps_) {
        if (step.select) {
            selected = asRead ? step.select->Selected(number, text, reader) : step.select->Selected(number, text);
            continue;
        }
        if (!selected) continue;
        numbered_ = true;
        if (&step == lastEdit_) {
            if (step.renumber->Pieces(text, cp, line_)) return line_;
            continue;
        }
        std::size_t length = 0;
        if (step.renumber->Number(text, cp, buffers_[next_], length)) {
            text = std::string_view(buffers_[next_], length);
            next_ ^= 1;
            asRead = false;
        }
    }
    line_ = {text, {}, {}};
    return line_;
}

CodePage StreamLines(const std::vector<Command>& commands, RereadableStream& input, std::optional<CodePage> codePage,
                     ByteStream& out) {
    return ReadInRounds(input, codePage, [&](CArchive& reader, CodePageGuess& guess) {
        out.StartOver();
        CArchive writer(out, CArchive::store);
        LineCommands lineCommands(commands);
        std::uint64_t number = 0;
        while (const std::optional<std::string_view> text = reader.ReadLine(kMaxLineBytes)) {
            const NumberedLine& line = lineCommands.Apply(++number, *text, guess.ForLine(), reader);
            if (lineCommands.Numbered()) guess.NoteNumbered();
            if (!guess.GoOn()) return;
            writer.WriteLine(line.head, line.number, line.rest);
            // The lines that follow up to where one might change go as they were read.
            writer.WriteString(reader.TakeLinesAsWritten(lineCommands.UnchangedBefore(reader), kMaxLineBytes, number));
        }
        writer.Flush();
    });
}

}  // namespace tavrin::cli
