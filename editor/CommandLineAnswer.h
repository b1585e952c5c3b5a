#pragma once
// What the editor says to a command line that opens no window, the same in both shells
// (Linux prints it, Windows shows it in a message box): the usage for --help, the
// program's name and release ("tavrin 1.0.0") for --version, and for a wrong command line the
// sentence that names the option not known (where there is one) before the usage.
#include <string>

#include "editor/EditorCommandLine.h"
#include "editor/StringTable.h"

namespace tavrin {

// line.action is not Edit.
std::string CommandLineAnswer(const EditorCommandLine& line, const StringTable& strings);

}  // namespace tavrin
