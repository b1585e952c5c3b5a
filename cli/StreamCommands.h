#pragma once
// Carrying out commands that never move a line (--select, --match, --renumber) one line
// at a time, from the file into its replacement: each line is read, selected and
// numbered as the commands in order select and number it in the whole list (see
// RunCommands), and written. No line list is built, so the memory taken does not grow
// with the file.
#include <optional>

#include "cli/CommandLine.h"
#include "cli/StreamInSlices.h"
#include "doc/FileError.h"

namespace tavrin::cli {

// Whether the command line may be carried out so: its commands never move or delete a
// line, FILE is named, and the result goes into a regular file that is replaced through
// a temporary file while FILE is read (see ReplacedThroughTemporaryFile).
bool CanStream(const CommandLine& line);

// Carries the commands out from FILE into the target, in slices of shape where the file
// is long (see StreamInSlices); returns what failed, as the tool reports it. On failure
// the target is as it was.
std::optional<FileError> StreamCommands(const CommandLine& line, const SliceShape& shape = {});

}  // namespace tavrin::cli
