#include "cli/LineStream.h"

#include <algorithm>
#include <cassert>

#include "document/CodePageRounds.h"
#include "document/LineReader.h"
#include "document/LineWriter.h"

namespace tavrin::cli {

bool Streamable(const std::vector<Command>& commands) {
    return std::none_of(commands.begin(), commands.end(), [](const Command& command) {
        return command.kind == Command::MoveUp || command.kind == Command::MoveDown || command.kind == Command::Delete;
    });
}

LineCommands::LineCommands(const std::vector<Command>& commands) {
    assert(Streamable(commands));
    steps_.reserve(commands.size());
    for (const Command& command : commands) {
        Step& step = steps_.emplace_back();
        if (Selects(command)) step.select.emplace(command);
        if (command.kind == Command::Renumber) step.renumber.emplace(command.renumber);
    }
}

NumberedLine LineCommands::Apply(std::uint64_t number, std::string_view text, CodePage cp) {
    bool selected = kSelectedBeforeAnyChoice;
    numbered_ = false;
    NumberedLine line{text, {}, {}};
    for (Step& step : steps_) {
        if (step.select) {
            selected = step.select->Selected(number, line.Joined(step.joined.data()));
        } else if (selected) {
            numbered_ = true;
            // A line that takes no number is left as it is.
            step.renumber->Pieces(line.Joined(step.joined.data()), cp, line);
        }
    }
    return line;
}

CodePage StreamLines(const std::vector<Command>& commands, RereadableStream& input, std::optional<CodePage> codePage,
                     ByteStream& out) {
    return ReadInRounds(input, codePage, [&](LineReader& reader, CodePageGuess& guess) {
        out.StartOver();
        LineWriter writer(out);
        LineCommands lineCommands(commands);
        std::uint64_t number = 0;
        while (const std::optional<std::string_view> text = reader.ReadLine()) {
            const NumberedLine line = lineCommands.Apply(++number, *text, guess.ForLine());
            if (lineCommands.Numbered()) guess.NoteNumbered();
            if (!guess.GoOn()) return;
            writer.WriteLine(line.head, line.number, line.rest);
        }
        writer.Flush();
    });
}

}  // namespace tavrin::cli
