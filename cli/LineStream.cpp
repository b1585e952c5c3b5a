#include "cli/LineStream.h"

#include <algorithm>
#include <cassert>

#include "doc/Archive.h"
#include "doc/CodePageRounds.h"
#include "doc/LineWriting.h"

namespace tavrin::cli {

bool Streamable(const std::vector<Command>& commands) {
    return std::none_of(commands.begin(), commands.end(), [](const Command& command) {
        return command.kind == Command::MoveUp || command.kind == Command::MoveDown || command.kind == Command::Delete;
    });
}

LineCommands::LineCommands(const std::vector<Command>& commands) : commands_(commands) {
    assert(Streamable(commands));
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (Selects(commands[i])) selectors_.emplace_back(commands[i]);
        if (commands[i].kind == Command::Renumber) {
            numberers_.emplace_back(commands[i].renumber);
            lastEdit_ = i;
        }
        if (commands[i].kind == Command::Match) lastEdit_ = kNone;  // it needs the whole text
    }
}

NumberedLine LineCommands::Apply(std::uint64_t number, std::string_view text, CodePage cp,
                                 const CArchive::Ahead& ahead) {
    bool selected = kSelectedBeforeAnyChoice;
    bool asRead = true;  // text is still the line as it stands in the stream
    numbered_ = false;
    auto selector = selectors_.begin();
    auto numberer = numberers_.begin();
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        if (Selects(command)) {
            selected = asRead ? selector->Selected(number, text, ahead) : selector->Selected(number, text);
            ++selector;
            continue;
        }
        LineNumberer& renumber = *numberer++;
        if (!selected) continue;
        numbered_ = true;
        if (i == lastEdit_) {
            if (const std::optional<NumberedLine> numbered = renumber.Pieces(text, cp)) return *numbered;
            continue;
        }
        std::size_t length = 0;
        if (renumber.Number(text, cp, buffers_[next_], length)) {
            text = std::string_view(buffers_[next_], length);
            next_ ^= 1;
            asRead = false;
        }
    }
    return {text, {}, {}};
}

CodePage StreamLines(const std::vector<Command>& commands, RereadableStream& input, std::optional<CodePage> codePage,
                     ByteStream& out) {
    return ReadInRounds(input, codePage, [&](CArchive& reader, CodePageGuess& guess) {
        out.StartOver();
        CArchive writer(out, CArchive::store);
        LineCommands lineCommands(commands);
        std::uint64_t number = 0;
        while (const std::optional<std::string_view> text = reader.ReadLine(kMaxLineBytes)) {
            const NumberedLine line = lineCommands.Apply(++number, *text, guess.ForLine(), reader.AheadOf(*text));
            if (lineCommands.Numbered()) guess.NoteNumbered();
            if (!guess.GoOn()) return;
            WriteLine(writer, line.head, line.number, line.rest);
        }
        writer.Flush();
    });
}

}  // namespace tavrin::cli
