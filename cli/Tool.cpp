#include "cli/Tool.h"

#include <unistd.h>

#include <functional>
#include <string>

#include "cli/LineStream.h"
#include "cli/ListCommands.h"
#include "cli/StandardStreams.h"
#include "document/ByteStream.h"
#include "document/RenumDoc.h"
#include "document/RereadableStream.h"
#include "document/SafeSave.h"

namespace tavrin::cli {

namespace {

const std::string& Target(const CommandLine& line) { return line.inPlace ? line.file : line.output; }

// Standard output or error (1 or 2) where the result goes to it under any of its names.
std::optional<int> StandardTarget(const CommandLine& line) {
    return line.inPlace ? std::nullopt : StandardStreamFor(line.output);
}

const char* StandardName(int fd) { return fd == 1 ? "standard output" : "standard error"; }

// The name the user gave the result: messages name it, not the temporary files behind it.
std::string ResultName(const CommandLine& line) {
    const std::optional<int> standard = StandardTarget(line);
    return standard ? StandardName(*standard) : Target(line);
}

NonRegularTarget NonRegular(const CommandLine& line) {
    return line.inPlace ? NonRegularTarget::Refuse : NonRegularTarget::WriteInto;
}

// Has write() put the result into an unnamed temporary file, then, once it is complete,
// copies it into the target, so that nothing reaches the target where write() fails.
std::optional<FileError> WriteThroughTemporaryFile(const CommandLine& line,
                                                   const std::function<void(ByteStream&)>& write) {
    const std::string result = ResultName(line);
    int fd = -1;
    if (std::optional<FileError> error = FileErrorOf(FileOperation::CreateTemporary, result, [&] {
            fd = OpenUnnamedTemporaryFile();
        })) {
        error->operation = FileOperation::CreateTemporary;
        error->path = result;
        error->folder = TemporaryFolder();
        return error;
    }
    FdCloser closer(fd);
    FdStream temporary(fd, result);
    if (std::optional<FileError> error = FileErrorOf(FileOperation::Write, result, [&] { write(temporary); }))
        return error;
    const auto copy = [&](ByteStream& out) { CopyAll(temporary, out); };
    if (const std::optional<int> standard = StandardTarget(line)) {
        return FileErrorOf(FileOperation::Write, StandardName(*standard), [&] {
            FdStream out(*standard, StandardName(*standard));
            copy(out);
        });
    }
    const std::uint64_t size = static_cast<std::uint64_t>(::lseek(fd, 0, SEEK_END));
    return SaveFileSafely(Target(line), size, copy, NonRegular(line));
}

// Has write() put the result straight into the regular file open at out, from where it
// stands; where write() fails, the file is cut back there, so that nothing stays of it.
std::optional<FileError> StreamIntoFile(int out, const std::string& name, const std::function<void(ByteStream&)>& write) {
    std::optional<TailStream> tail;
    std::optional<FileError> error = FileErrorOf(FileOperation::Write, name, [&] {
        tail.emplace(out, name);
        write(*tail);
    });
    if (error && tail) FileErrorOf(FileOperation::Write, name, [&] { tail->StartOver(); });
    return error;
}

std::optional<FileError> Stream(const CommandLine& line, int fd, const std::string& name) {
    const std::optional<CodePage> given = line.codePage ? line.codePage : CodePageFromEnvironment();
    std::optional<RereadableStream> input;
    if (std::optional<FileError> error =
            FileErrorOf(FileOperation::Read, name, [&] { input.emplace(fd, name, !given); })) {
        return error;
    }
    const auto write = [&](ByteStream& out) { StreamLines(line.commands, *input, given, out); };
    const std::optional<int> standard = StandardTarget(line);
    if (standard && RegularFileApart(*standard, fd)) return StreamIntoFile(*standard, StandardName(*standard), write);
    if (!standard && ReplacedThroughTemporaryFile(Target(line)))
        return SaveFileSafelyByReplacing(Target(line), write);
    return WriteThroughTemporaryFile(line, write);
}

std::optional<FileError> List(const CommandLine& line, int fd, const std::string& name) {
    CRenumDoc doc;
    if (std::optional<FileError> error = doc.OpenStream(fd, name, line.codePage)) return error;
    RunListCommands(line.commands, doc.GetListCtrl(), doc.GetCodePage());
    const std::optional<int> standard = StandardTarget(line);
    return standard ? doc.WriteToStream(*standard, StandardName(*standard))
                    : doc.SaveFile(Target(line), NonRegular(line));
}

}  // namespace

// Which engine carries the commands out:
//   - commands that move or delete lines: the line list, as in the editor, every line
//     in memory (List);
//   - all others: the stream, one line at a time, in memory that does not grow with
//     the file (Stream), into
//       - standard output that is a regular file (other than FILE): that file, cut
//         back to where it stood should anything fail;
//       - a file that is replaced through a temporary file: that temporary file;
//       - any other standard output, a pipe or a device, or a file that can only be
//         written in place: an unnamed temporary file, copied there once complete.
std::optional<FileError> RunTool(const CommandLine& line) {
    const bool standardInput = line.file == "-";
    const std::string name = standardInput ? "standard input" : line.file;
    int fd = 0;
    if (!standardInput) {
        if (std::optional<FileError> error =
                FileErrorOf(FileOperation::Open, name, [&] { fd = OpenRegularFileForReading(line.file); })) {
            return error;
        }
    }
    FdCloser closer(standardInput ? -1 : fd);
    return Streamable(line.commands) ? Stream(line, fd, name) : List(line, fd, name);
}

}  // namespace tavrin::cli
