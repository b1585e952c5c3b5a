#include "cli/StreamCommands.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>

#include "cli/LineSteps.h"
#include "cli/StandardStreams.h"
#include "doc/Archive.h"
#include "doc/ByteStream.h"
#include "doc/RenumDoc.h"
#include "doc/SafeSave.h"

namespace tavrin::cli {

namespace {

const std::string& Target(const CommandLine& line) { return line.inPlace ? line.file : line.output; }

// One pass from the file open at fd into the target, in slices where that pays. Without
// a code page given, lines are numbered as the bytes so far say: as UTF-8 while they
// could be, though the file may turn out to be 932 further on (NumberedAsUtf8 then
// undoes the pass).
std::optional<FileError> StreamPass(const CommandLine& line, int fd, std::optional<CodePage> given,
                                    const SliceShape& shape) {
    return SaveFileSafelyByReplacing(Target(line), [&](ByteStream& out) {
        struct stat status {};
        const std::uint64_t size = ::fstat(fd, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
        if (NumbersOnceAtMost(line.commands) && WorthStreamingInSlices(size, shape))
            return StreamInSlices(line.commands, fd, line.file, size, given, out, shape);
        FdStream in(fd, line.file);
        CArchive reader(in, CArchive::load, given);
        CArchive writer(out, CArchive::store);
        LineSteps steps(line.commands);
        if (WalkLines(reader, steps, given, 0, writer) && reader.DetectedCodePage() != CodePage::Utf8)
            throw NumberedAsUtf8{};
        writer.Flush();
    });
}

}  // namespace

bool CanStream(const CommandLine& line) {
    const bool movesLines = std::any_of(line.commands.begin(), line.commands.end(), [](const Command& command) {
        return command.kind == Command::MoveUp || command.kind == Command::MoveDown || command.kind == Command::Delete;
    });
    const std::string& target = Target(line);
    if (movesLines || line.file == "-" || (!line.inPlace && StandardStreamFor(target))) return false;
    return ReplacedThroughTemporaryFile(target);
}

std::optional<FileError> StreamCommands(const CommandLine& line, const SliceShape& shape) {
    int fd = -1;
    try {
        fd = OpenRegularFileForReading(line.file);
    } catch (const FileException& e) {
        return e.error();
    }
    FdCloser closer(fd);
    const std::optional<CodePage> given = line.codePage ? line.codePage : CodePageFromEnvironment();
    try {
        return StreamPass(line, fd, given, shape);
    } catch (const NumberedAsUtf8&) {
        // The file is 932 after all: its lines are read and numbered again as such.
        if (::lseek(fd, 0, SEEK_SET) != 0) return FileError{FileOperation::Read, line.file, FileErrorReason::System, errno};
        return StreamPass(line, fd, CodePage::Cp932, shape);
    }
}

}  // namespace tavrin::cli
