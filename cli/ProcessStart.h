#pragma once
// What the tool does first, as its system needs it. Returns the command line after the
// program's name: as given on POSIX, in UTF-8 on Windows, so that any file name opens.
#include <string>
#include <vector>

namespace tavrin::cli {

std::vector<std::string> StartProcess(int argc, char** argv);

}  // namespace tavrin::cli
