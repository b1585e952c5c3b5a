#pragma once
// Output that goes to a descriptor the shell gave us rather than to a file of its own.
#include <optional>
#include <string>

namespace tavrin::cli {

// 1 or 2 where target ("-", or a name such as /dev/stdout, /dev/fd/2 or
// /proc/self/fd/1) is the file that standard output or standard error already is:
// writing into the descriptor keeps a redirection that appends, where replacing the
// file it names would undo it. Nothing for any other target.
std::optional<int> StandardStreamFor(const std::string& target);

// Whether the standard stream open at fd is a regular file other than the one open at
// input: such a stream may be written straight into while input is read.
bool RegularFileApart(int fd, int input);

}  // namespace tavrin::cli
