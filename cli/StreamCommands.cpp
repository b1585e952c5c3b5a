#include "cli/StreamCommands.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "core/EditCommands.h"
#include "doc/Archive.h"
#include "doc/ByteStream.h"
#include "doc/LineWriting.h"
#include "doc/RenumDoc.h"
#include "doc/SafeSave.h"

namespace tavrin::cli {

namespace {

const std::string& Target(const CommandLine& line) { return line.inPlace ? line.file : line.output; }

// Thrown where lines were numbered as UTF-8 in a file that turns out to be 932.
struct NumberedAsUtf8 {};

// What the commands do to one line after another.
class LineSteps {
public:
    explicit LineSteps(const std::vector<Command>& commands) : commands_(commands) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (commands[i].kind == Command::Renumber) {
                numberers_.emplace_back(commands[i].renumber);
                lastEdit_ = i;
            }
            if (commands[i].kind == Command::Match) lastEdit_ = kNone;  // it needs the whole text
        }
    }
    // The line of 1-based number after the commands, in code page cp; valid until the
    // next call. The last --renumber, where no --match follows it, leaves the line in
    // pieces, which spares a copy of every line.
    NumberedLine Apply(std::uint64_t number, std::string_view text, CodePage cp) {
        bool selected = true;  // before any --select or --match every line is
        auto numberer = numberers_.begin();
        for (std::size_t i = 0; i < commands_.size(); ++i) {
            const Command& command = commands_[i];
            switch (command.kind) {
            case Command::Select: selected = InLineRanges(command.lines, number); break;
            case Command::Match: selected = command.pattern->Matches(text); break;
            case Command::Renumber: {
                LineNumberer& renumber = *numberer++;
                if (!selected) break;
                if (i == lastEdit_) {
                    if (const std::optional<NumberedLine> numbered = renumber.Pieces(text, cp)) return *numbered;
                    break;
                }
                std::size_t length = 0;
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

private:
    static constexpr std::size_t kNone = SIZE_MAX;
    const std::vector<Command>& commands_;
    std::vector<LineNumberer> numberers_;  // one for each --renumber, in order
    std::size_t lastEdit_ = kNone;         // the --renumber that may leave its line in pieces
    char buffers_[2][kLineBufferSize];     // the text numbered last, and room for the next
    int next_ = 0;
};

// One pass from the file open at fd into the target. Without a code page given, lines
// are numbered as the bytes so far say: as UTF-8 while they could be, though the file
// may turn out to be 932 further on (NumberedAsUtf8 then undoes the pass).
std::optional<FileError> StreamPass(const CommandLine& line, int fd, std::optional<CodePage> given) {
    return SaveFileSafelyByReplacing(Target(line), [&](ByteStream& out) {
        FdStream in(fd, line.file);
        CArchive reader(in, CArchive::load, given);
        CArchive writer(out, CArchive::store);
        LineSteps steps(line.commands);
        bool guessedUtf8 = false;  // a line of more than ASCII was numbered as UTF-8 on the bytes so far
        std::uint64_t number = 0;
        while (const std::optional<std::string_view> text = reader.ReadLine(kMaxLineBytes)) {
            CodePage cp = given.value_or(CodePage::Cp932);
            if (!given && reader.Detector().StillUtf8()) {
                cp = CodePage::Utf8;
                guessedUtf8 = guessedUtf8 || reader.Detector().SawMultibyte();
            }
            const NumberedLine written = steps.Apply(++number, *text, cp);
            WriteLine(writer, written.head, written.number, written.rest);
        }
        if (guessedUtf8 && reader.DetectedCodePage() != CodePage::Utf8) throw NumberedAsUtf8{};
        writer.Flush();
    });
}

}  // namespace

bool CanStream(const CommandLine& line) {
    const bool movesLines = std::any_of(line.commands.begin(), line.commands.end(), [](const Command& command) {
        return command.kind == Command::MoveUp || command.kind == Command::MoveDown || command.kind == Command::Delete;
    });
    const std::string& target = Target(line);
    if (movesLines || line.file == "-" || target == "-" || target == "/dev/stdout") return false;
    return ReplacedThroughTemporaryFile(target);
}

std::optional<FileError> StreamCommands(const CommandLine& line) {
    int fd = -1;
    try {
        fd = OpenRegularFileForReading(line.file);
    } catch (const FileException& e) {
        return e.error();
    }
    FdCloser closer(fd);
    const std::optional<CodePage> given = line.codePage ? line.codePage : CodePageFromEnvironment();
    try {
        return StreamPass(line, fd, given);
    } catch (const NumberedAsUtf8&) {
        // The file is 932 after all: its lines are read and numbered again as such.
        if (::lseek(fd, 0, SEEK_SET) != 0) return FileError{FileOperation::Read, line.file, FileErrorReason::System, errno};
        return StreamPass(line, fd, CodePage::Cp932);
    }
}

}  // namespace tavrin::cli
