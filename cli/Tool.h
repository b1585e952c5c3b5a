#pragma once
// Carrying a command line out: reading FILE, running the commands, writing the result.
#include <optional>

#include "cli/CommandLine.h"
#include "document/FileError.h"

namespace tavrin::cli {

// Returns what failed, as the tool reports it. On any failure nothing is written, but
// for a file that can only be written in place (see SafeSave.h), where the error says
// so.
std::optional<FileError> RunTool(const CommandLine& line);

}  // namespace tavrin::cli
