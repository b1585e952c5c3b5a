#pragma once
// The tool's command line, checked whole before anything is read or written.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/LineRanges.h"
#include "core/CodePage.h"
#include "core/EditCommands.h"
#include "document/Pattern.h"

namespace tavrin::cli {

struct Command {
    enum Kind { Select, Match, Renumber, MoveUp, MoveDown, Delete } kind;
    std::vector<LineRange> lines;         // Select
    std::shared_ptr<Pattern> pattern;     // Match
    RenumberOptions renumber;             // Renumber: start, and the step and width in force
};

struct CommandLine {
    enum Request { Run, Help, Version } request = Run;
    std::vector<Command> commands;  // in the order given
    std::string file;               // "-": standard input
    std::string output = "-";       // "-": standard output
    bool inPlace = false;
    std::optional<CodePage> codePage;  // nothing: the environment's, else detected
};

// Throws UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const kHelpText;

}  // namespace tavrin::cli
