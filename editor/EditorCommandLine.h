#pragma once
// The editor's command line, the same in both shells: [--help | --version] [--] [FILE].
// "--" ends the options, so that a file whose name begins with "-" can be named after it.
#include <string>
#include <vector>

namespace tavrin {

struct EditorCommandLine {
    enum class Action { Edit, Help, Version, Wrong };
    Action action = Action::Edit;
    std::string file;   // Edit: the file to open, empty for none
    std::string wrong;  // Wrong: the option not known, or empty for a second file
};

// arguments: the command line after the program's name. --help and --version win
// wherever they stand before "--".
EditorCommandLine ParseEditorCommandLine(const std::vector<std::string>& arguments);

}  // namespace tavrin
